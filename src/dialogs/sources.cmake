# Modal windows over the image.
target_sources(k39ui PRIVATE
)
