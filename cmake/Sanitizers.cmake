# BRENLOW_SANITIZERS=ON builds everything (the program, the build tools, the tests and the
# benchmarks) with AddressSanitizer and UndefinedBehaviorSanitizer; any report stops the process
# with a failure. The one leak of the engine's client, which is not ours to mend, is suppressed by
# cmake/lsan.supp. The options reach every process the build starts (BRENLOW_SANITIZERS_ENV, for
# `cmake -E env`, empty when off) and every test: ctest reads them into its own environment before
# it starts any test, as the discovered tests cannot carry more than one variable of their own.
option(BRENLOW_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(BRENLOW_SANITIZERS_ENV)
if(BRENLOW_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The runtime follows the threads' dynamic thread-local blocks (the engine's, in a module opened
  # at run time) itself, and takes any that starts 16 bytes into a page for an old C library's
  # block, reading its range from the heap's own header before it: the leak check at the end then
  # dies on a fault ("Tracer caught signal 11") when such a block belongs to a thread still
  # running. Unfollowed, those blocks are heap blocks like any other, reached through the thread's
  # own table of them, and still read.
  set(options_ASAN "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1")
  string(APPEND options_ASAN ":intercept_tls_get_addr=0")
  set(options_LSAN "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
  set(options_UBSAN "print_stacktrace=1:halt_on_error=1")
  set(environnement_ctest "")
  foreach(outil ASAN LSAN UBSAN)
    list(APPEND BRENLOW_SANITIZERS_ENV "${outil}_OPTIONS=${options_${outil}}")
    string(APPEND environnement_ctest "set(ENV{${outil}_OPTIONS} \"${options_${outil}}\")\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/SanitizersCTest.cmake "${environnement_ctest}")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_BINARY_DIR}/SanitizersCTest.cmake)
endif()
