# The game's emblem (assets/src/icons/emblem.svg) rendered into every icon the desktop uses: the
# bundle's PNGs of 32 and 128 pixels and a double-density 128, one ICNS and one ICO, the hicolor
# theme's sizes 16 to 512 with the scalable SVG, and the window's own icons compiled into the host.
# The page icons of the web build come from the same emblem (tools/media/icons/build).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
find_program(PNG2ICNS png2icns REQUIRED)

set(VELMORA_EMBLEM ${PROJECT_SOURCE_DIR}/assets/src/icons/emblem.svg)
set(VELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VELMORA_HICOLOR_SIZES 16 22 24 32 48 64 128 256 512)

set(icon_outputs)
function(velmora_render_icon size output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_ICON_DIR}/hicolor
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${output} ${VELMORA_EMBLEM}
    DEPENDS ${VELMORA_EMBLEM}
    VERBATIM)
  set(icon_outputs ${icon_outputs} ${output} PARENT_SCOPE)
endfunction()

foreach(size IN LISTS VELMORA_HICOLOR_SIZES)
  velmora_render_icon(${size} ${VELMORA_ICON_DIR}/hicolor/${size}.png)
endforeach()
set(hicolor ${VELMORA_ICON_DIR}/hicolor)

# The bundle's icons: copies of the hicolor renders under the names a bundle gives them.
add_custom_command(OUTPUT ${VELMORA_ICON_DIR}/32x32.png ${VELMORA_ICON_DIR}/128x128.png
                          ${VELMORA_ICON_DIR}/128x128@2x.png
  COMMAND ${CMAKE_COMMAND} -E copy ${hicolor}/32.png ${VELMORA_ICON_DIR}/32x32.png
  COMMAND ${CMAKE_COMMAND} -E copy ${hicolor}/128.png ${VELMORA_ICON_DIR}/128x128.png
  COMMAND ${CMAKE_COMMAND} -E copy ${hicolor}/256.png ${VELMORA_ICON_DIR}/128x128@2x.png
  DEPENDS ${hicolor}/32.png ${hicolor}/128.png ${hicolor}/256.png
  VERBATIM)
add_custom_command(OUTPUT ${VELMORA_ICON_DIR}/icon.ico
  COMMAND ${IMAGEMAGICK_CONVERT} ${hicolor}/16.png ${hicolor}/24.png ${hicolor}/32.png ${hicolor}/48.png
          ${hicolor}/64.png ${hicolor}/256.png ${VELMORA_ICON_DIR}/icon.ico
  DEPENDS ${hicolor}/16.png ${hicolor}/24.png ${hicolor}/32.png ${hicolor}/48.png ${hicolor}/64.png
          ${hicolor}/256.png
  VERBATIM)
add_custom_command(OUTPUT ${VELMORA_ICON_DIR}/icon.icns
  COMMAND ${PNG2ICNS} ${VELMORA_ICON_DIR}/icon.icns ${hicolor}/16.png ${hicolor}/32.png ${hicolor}/48.png
          ${hicolor}/128.png ${hicolor}/256.png ${hicolor}/512.png
  DEPENDS ${hicolor}/16.png ${hicolor}/32.png ${hicolor}/48.png ${hicolor}/128.png ${hicolor}/256.png
          ${hicolor}/512.png
  VERBATIM)

# The window's icons, compiled into the host as byte arrays.
set(VELMORA_WINDOW_ICON_SIZES 16 32 48 64 128 256)
set(window_icon_pngs)
foreach(size IN LISTS VELMORA_WINDOW_ICON_SIZES)
  list(APPEND window_icon_pngs ${hicolor}/${size}.png)
endforeach()
set(VELMORA_WINDOW_ICONS_SOURCE ${VELMORA_ICON_DIR}/window_icons.cpp)
add_custom_command(OUTPUT ${VELMORA_WINDOW_ICONS_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${VELMORA_WINDOW_ICONS_SOURCE} "-DPNGS=${window_icon_pngs}"
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_icons.cmake
  DEPENDS ${window_icon_pngs} ${CMAKE_CURRENT_LIST_DIR}/embed_icons.cmake
  VERBATIM)

add_custom_target(velmora_icons ALL DEPENDS ${icon_outputs} ${VELMORA_ICON_DIR}/32x32.png
  ${VELMORA_ICON_DIR}/128x128.png ${VELMORA_ICON_DIR}/128x128@2x.png ${VELMORA_ICON_DIR}/icon.ico
  ${VELMORA_ICON_DIR}/icon.icns)
