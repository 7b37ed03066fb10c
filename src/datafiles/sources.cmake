# Data files: the ".tw" record and its compression.
target_sources(k39core PRIVATE
)
