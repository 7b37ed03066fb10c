# The clone exchange with the radio (engine only; its windows live in k39ui).
target_sources(k39core PRIVATE
)
