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

# ccache, when installed, for every build tree (presets and scripts alike); not required.
option(K39_USE_CCACHE "Compile through ccache when it is installed" ON)
if(K39_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(K39_CCACHE ccache)
    if(K39_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${K39_CCACHE})
    endif()
endif()
