# The command line: reading the arguments (a pure function), and the real
# program run without a display (no DISPLAY, no QT_QPA_PLATFORM).
vesmarq_gtest(cli_arguments_test cli/arguments_test.cpp Vesmarq::Cli)
vesmarq_gtest(cli_program_test cli/program_test.cpp Vesmarq::Cli)
target_compile_definitions(cli_program_test PRIVATE VESMARQ_PROGRAM="$<TARGET_FILE:vesmarq>")
add_dependencies(cli_program_test vesmarq)
set_tests_properties(cli_program_test PROPERTIES TIMEOUT 300)
# Memory running out while the command line reads a spectrum (allocations
# made to fail on demand), in the same process.
vesmarq_gtest(cli_memory_test cli/memory_test.cpp Vesmarq::Cli)
target_sources(cli_memory_test PRIVATE support/failingalloc.cpp)
target_include_directories(cli_memory_test PRIVATE ${PROJECT_SOURCE_DIR})
# Custom spin systems on the command line (--spin, --coupling, version 2 sets).
vesmarq_gtest(cli_customsystem_test cli/customsystem_test.cpp Vesmarq::Cli)
target_compile_definitions(cli_customsystem_test PRIVATE VESMARQ_PROGRAM="$<TARGET_FILE:vesmarq>")
add_dependencies(cli_customsystem_test vesmarq)
set_tests_properties(cli_customsystem_test PROPERTIES TIMEOUT 300)
