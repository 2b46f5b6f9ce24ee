vesmarq_qtest(ui_translations_test ui/translations_test.cpp Vesmarq::UI)
target_include_directories(ui_translations_test PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(ui_translations_test PRIVATE VESMARQ_TS_DIR="${PROJECT_SOURCE_DIR}/resources/translations")

# Every text of the sources has a finished translation in each language:
# lupdate over copies of the .ts files finds nothing new and lrelease nothing
# unfinished.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
string(REPLACE ";" "|" ts_files "${VESMARQ_TS_FILES}")
string(REPLACE ";" "|" translated_sources "${VESMARQ_TRANSLATED_SOURCES}")
add_test(NAME ui_translations_complete
         COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLRELEASE=$<TARGET_FILE:Qt6::lrelease>
                 -DINCLUDE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations_complete
                 "-DTS_FILES=${ts_files}" "-DSOURCES=${translated_sources}"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/ui/translations/complete.cmake)
