# Half of a small file's compile time goes on the same headers and templates as its neighbours', so the files of a
# folder are compiled in batches. File-local names must therefore differ within a folder. Every preset makes the same
# batches, so a clash shows in its author's own build. CMake's own batches name files by absolute paths, which would
# keep checkouts from sharing ccache.

set(GOLDWALL_BATCH_SIZE 8 CACHE STRING "The most files compiled as one; 1 suits editors and finds missing includes")

# The second is meant for headers, and takes a batch's files for such.
add_compile_options("-iquote${PROJECT_SOURCE_DIR}" -Wno-subobject-linkage)

# Appends to `out` the batches of one folder's files, which are named from the project's root.
function(goldwall_batch_folder out folder)
    list(LENGTH ARGN count)
    math(EXPR batchCount "(${count} + ${GOLDWALL_BATCH_SIZE} - 1) / ${GOLDWALL_BATCH_SIZE}")
    math(EXPR size "(${count} + ${batchCount} - 1) / ${batchCount}")
    math(EXPR last "${count} - 1")
    foreach(first RANGE 0 ${last} ${size})
        list(SUBLIST ARGN ${first} ${size} files)
        list(TRANSFORM files REPLACE ".+" "#include \"\\0\"\n")
        list(JOIN files "" includes)
        set(batch "${PROJECT_BINARY_DIR}/batches/${folder}/from_${first}.cpp")
        file(CONFIGURE OUTPUT "${batch}" CONTENT "${includes}")
        list(APPEND ${out} "${batch}")
    endforeach()
    set(${out} ${${out}} PARENT_SCOPE)
endfunction()

# Sets `out` to what compiles every source file below the given folders. A file with the property
# SKIP_UNITY_BUILD_INCLUSION is compiled alone.
function(goldwall_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(compiled "")
    set(folders "")
    foreach(file ${files})
        cmake_path(NORMAL_PATH file)
        get_source_file_property(isAlone "${file}" SKIP_UNITY_BUILD_INCLUSION)
        if(isAlone OR GOLDWALL_BATCH_SIZE EQUAL 1)
            list(APPEND compiled "${file}")
        else()
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
            cmake_path(GET file PARENT_PATH folder)
            list(APPEND folders "${folder}")
            list(APPEND "filesIn_${folder}" "${file}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        goldwall_batch_folder(compiled "${folder}" ${filesIn_${folder}})
    endforeach()
    set(${out} ${compiled} PARENT_SCOPE)
endfunction()
