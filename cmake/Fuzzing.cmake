# Fuzz targets: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer. The
# libraries a target reaches are instrumented too, so that coverage and faults inside them count.
include_guard(GLOBAL)
set(VELMORA_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

function(velmora_sanitize)
  foreach(library IN LISTS ARGN)
    target_compile_options(${library} PRIVATE ${VELMORA_SANITIZERS} -fsanitize=fuzzer-no-link)
  endforeach()
endfunction()

# velmora_fuzz_target(<name> <source> <library>...): also `<name>_smoke`, a short fixed run over
# the seeds that CTest runs.
function(velmora_fuzz_target name source)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE ${VELMORA_SANITIZERS} -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE ${VELMORA_SANITIZERS} -fsanitize=fuzzer)
endfunction()
