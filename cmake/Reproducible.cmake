# The same commit builds the same bytes wherever it is checked out: the debug information names
# the sources relative to the project and build folders, not by this machine's paths. The
# package's program is stripped, but its build ID is computed over the debug information too.
# A debugger started in the project folder still finds the sources.

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
  # Given last, so that the compiler tries it first for a build folder inside the project.
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
