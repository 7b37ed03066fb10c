# Data files: the ".tw" record and its compression.
target_sources(k39core PRIVATE
    datafiles/data_file.cpp datafiles/data_file.h
    datafiles/data_file_error.h
    datafiles/eliminator.cpp datafiles/eliminator.h
    datafiles/file_access.cpp datafiles/file_access.h
    datafiles/programming_record.cpp datafiles/programming_record.h
    datafiles/read_backups.cpp datafiles/read_backups.h
)
