# Warning and sanitizer flags shared by every k39 target.
add_library(k39_compile_options INTERFACE)
target_compile_options(k39_compile_options INTERFACE -Wall -Wextra
    -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
if(K39_WERROR)
    target_compile_options(k39_compile_options INTERFACE -Werror)
endif()
if(K39_SANITIZE)
    target_compile_options(k39_compile_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(k39_compile_options INTERFACE -fsanitize=address,undefined)
endif()
