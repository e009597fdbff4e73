# velmora_asset_table(<target> <function> <web-dir> [INJECT <script>...])
#
# Packs <web-dir> into the asset table `const AssetTable& velmora::host::<function>()` and adds its
# generated source to <target>. A web build rewrites all its files, so the build compares a
# fingerprint of the contents (names, sizes, content hashes) on every run, and repacks only when
# that changed. A missing <web-dir> gives an empty table.
function(velmora_asset_table target function web_dir)
  cmake_parse_arguments(ARG "" "" "INJECT" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${function})
  set(inject_flags)
  foreach(script IN LISTS ARG_INJECT)
    list(APPEND inject_flags --inject ${script})
  endforeach()
  add_custom_target(${function}_listing
    COMMAND velmora-packer list ${web_dir} ${out}.listing
    BYPRODUCTS ${out}.listing
    VERBATIM)
  add_custom_command(OUTPUT ${out}.cpp ${out}.bin
    COMMAND velmora-packer pack ${web_dir} --function ${function} --source ${out}.cpp --blob ${out}.bin
            ${inject_flags}
    DEPENDS ${out}.listing velmora-packer ${ARG_INJECT}
    COMMENT "Packing ${web_dir} into the asset table ${function}"
    VERBATIM)
  # The source embeds the blob with .incbin, which no dependency scanner sees.
  set_source_files_properties(${out}.cpp PROPERTIES OBJECT_DEPENDS ${out}.bin GENERATED TRUE)
  target_sources(${target} PRIVATE ${out}.cpp)
  add_dependencies(${target} ${function}_listing)
endfunction()
