# The libraries of the browser build, compiled by scripts/build-web-libs into
# KOVA_WEB_LIBS. They get the names the desktop build's pkg-config lookups
# give, so every target links the same names on both. Archives are linked by
# their paths: emcc would turn -lSDL2_mixer and the like into its own ports,
# which download.
if(NOT KOVA_WEB_LIBS OR NOT EXISTS "${KOVA_WEB_LIBS}/.complete")
  message(FATAL_ERROR "KOVA_WEB_LIBS must name a folder built by scripts/build-web-libs")
endif()

function(kova_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARCHIVES;INCLUDES")
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set(paths)
  foreach(archive IN LISTS arg_ARCHIVES)
    list(APPEND paths "${KOVA_WEB_LIBS}/lib/${archive}")
  endforeach()
  set(includes "${KOVA_WEB_LIBS}/include")
  foreach(folder IN LISTS arg_INCLUDES)
    list(APPEND includes "${KOVA_WEB_LIBS}/include/${folder}")
  endforeach()
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${paths}")
endfunction()

kova_web_library(SDL2 ARCHIVES libSDL2.a INCLUDES SDL2)
kova_web_library(SDL2_TTF ARCHIVES libSDL2_ttf.a libfreetype.a INCLUDES SDL2 freetype2)
kova_web_library(SDL2_MIXER ARCHIVES libSDL2_mixer.a INCLUDES SDL2)
kova_web_library(JSONCPP ARCHIVES libjsoncpp.a)
kova_web_library(PUGIXML ARCHIVES libpugixml.a)
kova_web_library(LIBPNG ARCHIVES libpng16.a libz.a INCLUDES libpng16)
# The browser has no ALSA and no X11: the mixer's error routing and the
# window manager's questions are left out there.
add_library(PkgConfig::ALSA INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::X11 INTERFACE IMPORTED GLOBAL)
