# cmake -DOBJDUMP=tool -DDIRECTORIES=dir;... -DFILES=program;... -DDESTINATION=dir -P copy-imported-dlls.cmake
# copies the DLLs the given programs and plugins import (see imported-dlls.cmake) into DESTINATION.
cmake_minimum_required(VERSION 3.21)
include("${CMAKE_CURRENT_LIST_DIR}/imported-dlls.cmake")
k39_imported_dlls(dlls OBJDUMP "${OBJDUMP}" DIRECTORIES "${DIRECTORIES}" FILES "${FILES}")
file(COPY ${dlls} DESTINATION "${DESTINATION}")
