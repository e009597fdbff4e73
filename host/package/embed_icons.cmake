# cmake -DOUTPUT=<file.cpp> -DPNGS=<a.png;b.png;…> -P embed_icons.cmake
# Writes the PNG files as byte arrays and the table `velmora::host::windowIcons()` over them.
set(arrays "")
set(entries "")
set(index 0)
foreach(png IN LISTS PNGS)
  file(READ ${png} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  "
         bytes "${bytes}")
  string(APPEND arrays "const unsigned char icon${index}[] = {\n  ${bytes}\n};\n")
  string(APPEND entries "      {icon${index}, sizeof icon${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from the game's emblem by embed_icons.cmake; do not edit.
#include <cstddef>
#include <span>

#include \"velmora/host/window_icons.hpp\"

namespace velmora::host {
namespace {
${arrays}}  // namespace

std::span<const EmbeddedIcon> windowIcons() {
  static const EmbeddedIcon icons[] = {
${entries}  };
  return icons;
}

}  // namespace velmora::host
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
