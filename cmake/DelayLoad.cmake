# Windows loads the DLLs a program imports before any of the program's code runs, and Wine also
# the DLLs that those depend on, looking first in the program's own folder for any that is no
# KnownDLL: a version.dll or uxtheme.dll planted there would run. Imported through a delay-load
# library instead, a DLL loads at the first call into it, after StartSafely() has narrowed the
# search to the system folder.
#   sotnelov_delay_loaded(NAME)   makes the imported library delayload_NAME, used as -lNAME is
function(sotnelov_delay_loaded name)
  set(folder ${PROJECT_BINARY_DIR}/delayload)
  set(definition ${folder}/${name}.def)
  set(library ${folder}/lib${name}_delay.a)
  find_file(import_library lib${name}.a PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH
    NO_CACHE REQUIRED)
  # What the system's import library names is what the DLL offers.
  execute_process(COMMAND ${CMAKE_NM} ${import_library} OUTPUT_VARIABLE listing
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL " I __imp_[^\r\n]+" calls "${listing}")
  list(TRANSFORM calls REPLACE " I __imp_" "")
  list(REMOVE_DUPLICATES calls)
  list(SORT calls)
  list(JOIN calls "\n" exports)
  string(TOUPPER ${name} dll)
  file(MAKE_DIRECTORY ${folder})
  file(WRITE ${definition} "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
  execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${definition} --output-delaylib ${library}
    COMMAND_ERROR_IS_FATAL ANY)
  add_library(delayload_${name} STATIC IMPORTED GLOBAL)
  set_target_properties(delayload_${name} PROPERTIES IMPORTED_LOCATION ${library})
endfunction()
