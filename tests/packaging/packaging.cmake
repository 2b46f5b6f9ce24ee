# What puts the program on a desktop: the desktop entry, AppStream description,
# MIME package, macOS document types and the installed tree, checked with the
# desktop's own tools (scripts/setup.sh installs them; a check whose tool is
# missing is skipped).
set(packaging_entry ${PROJECT_SOURCE_DIR}/resources/desktop/${VESMARQ_APP_ID}.desktop)
set(packaging_mime ${PROJECT_SOURCE_DIR}/resources/desktop/${VESMARQ_APP_ID}.mime.xml)

vesmarq_qtest(packaging_mime_test packaging/mime_test.cpp Qt6::Core)
target_compile_definitions(packaging_mime_test PRIVATE VESMARQ_MIME_XML="${packaging_mime}")

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(packaging_check ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_packaging.py)
  add_test(NAME packaging_desktop_entry COMMAND ${packaging_check} desktop ${packaging_entry} ${packaging_mime})
  add_test(NAME packaging_metainfo
           COMMAND ${packaging_check} metainfo ${PROJECT_BINARY_DIR}/${VESMARQ_APP_ID}.metainfo.xml
                   ${packaging_entry} ${packaging_mime} ${PROJECT_VERSION} ${VESMARQ_RELEASE_DATE}
                   ${PROJECT_SOURCE_DIR}/resources/screenshots)
  add_test(NAME packaging_mime_database COMMAND ${packaging_check} mime ${packaging_mime})
  add_test(NAME packaging_macos_documents
           COMMAND ${packaging_check} plist ${PROJECT_SOURCE_DIR}/resources/desktop/Info.plist.in ${packaging_mime})
  add_test(NAME packaging_install COMMAND ${packaging_check} install ${PROJECT_BINARY_DIR} ${VESMARQ_APP_ID}
                                          "${VESMARQ_ICON_SIZES}")
  set_tests_properties(packaging_install PROPERTIES ENVIRONMENT "CMAKE_COMMAND=${CMAKE_COMMAND}")
  set_tests_properties(packaging_desktop_entry packaging_metainfo packaging_mime_database packaging_macos_documents
                       packaging_install PROPERTIES SKIP_RETURN_CODE 77)
else()
  message(STATUS "python3 missing: no packaging checks")
endif()
