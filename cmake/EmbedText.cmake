# zelq_embed_text(<target> <file> <function>): compiles the bytes of a data
# file of the source tree into <target> as
#   namespace zelq { std::string_view <function>(); }
# The source is written when CMake configures; a change of the data file
# makes the build configure again, so a table kept as a text file needs no
# code change when its rows change.
function(zelq_embed_text target file function)
  get_filename_component(source "${file}" ABSOLUTE)
  get_filename_component(name "${file}" NAME)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  file(READ "${source}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR bytes "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
  # One source line per line of the file.
  string(REPLACE "'\\x0a'," "'\\x0a',\n    " body "${body}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp")
  # file(CONFIGURE) leaves an unchanged output alone, so nothing recompiles.
  file(CONFIGURE OUTPUT "${output}" CONTENT
    "// Generated from ${name}; do not edit.
#include <string_view>

namespace zelq {

namespace {
constexpr char k${function}Bytes[${bytes} + 1] = {
    ${body}'\\0'};
}  // namespace

std::string_view ${function}() { return std::string_view(k${function}Bytes, ${bytes}); }

}  // namespace zelq
" @ONLY)
  target_sources(${target} PRIVATE "${output}")
endfunction()
