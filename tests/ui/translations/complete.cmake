# Run by ctest: fails when a text of the sources has no finished translation
# in one of the .ts files (a new text, or one left unfinished).
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" sources "${SOURCES}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failed FALSE)
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${WORK_DIR}")
  execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=VESMARQ_TR -I "${INCLUDE_DIR}" ${sources}
                          -ts "${WORK_DIR}/${name}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}: ${out}")
    set(failed TRUE)
    continue()
  endif()
  execute_process(COMMAND "${LRELEASE}" "${WORK_DIR}/${name}" -qm "${WORK_DIR}/${name}.qm"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${name}: ${out}")
  if(NOT status EQUAL 0 OR NOT out MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)"
     OR out MATCHES "untranslated")
    message(SEND_ERROR "${name} is not complete: ${out}")
    set(failed TRUE)
  endif()
  # The file in the sources is the one lupdate writes: nothing to bring up to date.
  file(READ "${ts}" before)
  file(READ "${WORK_DIR}/${name}" after)
  if(NOT before STREQUAL after)
    message(SEND_ERROR "${name} is not up to date with the sources: build the target update_translations")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "translations incomplete")
endif()
