target_sources(k39-cli PRIVATE
    cli/main.cpp
)
