# One interface target carries the language standard, warnings and defines;
# every ZELQ target links it.
add_library(zelq_options INTERFACE)
target_compile_features(zelq_options INTERFACE cxx_std_20)
target_compile_options(zelq_options INTERFACE -Wall -Wextra)
target_include_directories(zelq_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(ZELQ_SANITIZE)
  target_compile_options(zelq_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zelq_options INTERFACE -fsanitize=address,undefined)
endif()

