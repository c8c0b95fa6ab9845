# The decoder libraries of the codec plug-ins, as imported targets:
#   orvane_mpg123   libmpg123 (LGPL): a DLL beside "mp3.dll" in the Windows build
#   orvane_flac     libFLAC (BSD): linked into "flac.dll"
#   orvane_vorbisfile  libvorbisfile with libvorbis and libogg (BSD): linked into "ogg.dll"
# The native build takes Debian's -dev packages; the Windows build takes the mingw-w64 builds
# that scripts/build-decoders.sh makes from Debian's source packages into a cache folder.
if(DEFINED ENV{ORVANE_DEPS_DIR})
  set(_orvane_deps_default "$ENV{ORVANE_DEPS_DIR}/x86_64-w64-mingw32")
else()
  set(_orvane_deps_default "$ENV{HOME}/.cache/orvane-deps/x86_64-w64-mingw32")
endif()
set(ORVANE_DECODER_PREFIX "${_orvane_deps_default}" CACHE PATH
    "Folder of the decoder libraries built for Windows (scripts/build-decoders.sh)")

if(WIN32)
  set(_p "${ORVANE_DECODER_PREFIX}")
  foreach(_file lib/libmpg123.dll.a bin/libmpg123.dll lib/libFLAC.a lib/libvorbisfile.a lib/libvorbis.a lib/libogg.a
                include/mpg123.h include/FLAC/stream_decoder.h include/vorbis/vorbisfile.h)
    if(NOT EXISTS "${_p}/${_file}")
      message(FATAL_ERROR "${_p}/${_file} is missing: run scripts/setup.sh (it builds the decoder libraries)")
    endif()
  endforeach()
  add_library(orvane_mpg123 SHARED IMPORTED GLOBAL)
  set_target_properties(orvane_mpg123 PROPERTIES
    IMPORTED_IMPLIB "${_p}/lib/libmpg123.dll.a"
    IMPORTED_LOCATION "${_p}/bin/libmpg123.dll"
    INTERFACE_INCLUDE_DIRECTORIES "${_p}/include"
    # the library is built with 64-bit file offsets and exports only those entries
    INTERFACE_COMPILE_DEFINITIONS "_FILE_OFFSET_BITS=64")
  add_library(orvane_flac STATIC IMPORTED GLOBAL)
  set_target_properties(orvane_flac PROPERTIES
    IMPORTED_LOCATION "${_p}/lib/libFLAC.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_p}/include"
    INTERFACE_COMPILE_DEFINITIONS "FLAC__NO_DLL")
  add_library(orvane_vorbisfile INTERFACE IMPORTED GLOBAL)
  set_target_properties(orvane_vorbisfile PROPERTIES
    INTERFACE_LINK_LIBRARIES "${_p}/lib/libvorbisfile.a;${_p}/lib/libvorbis.a;${_p}/lib/libogg.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_p}/include")
  set(ORVANE_DECODER_LICENCES "${_p}/share/licences" CACHE INTERNAL "")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ORVANE_MPG123 REQUIRED IMPORTED_TARGET GLOBAL libmpg123)
  pkg_check_modules(ORVANE_FLAC REQUIRED IMPORTED_TARGET GLOBAL flac)
  add_library(orvane_mpg123 INTERFACE IMPORTED GLOBAL)
  target_link_libraries(orvane_mpg123 INTERFACE PkgConfig::ORVANE_MPG123)
  add_library(orvane_flac INTERFACE IMPORTED GLOBAL)
  target_link_libraries(orvane_flac INTERFACE PkgConfig::ORVANE_FLAC)
  pkg_check_modules(ORVANE_VORBISFILE REQUIRED IMPORTED_TARGET GLOBAL vorbisfile)
  add_library(orvane_vorbisfile INTERFACE IMPORTED GLOBAL)
  target_link_libraries(orvane_vorbisfile INTERFACE PkgConfig::ORVANE_VORBISFILE)
endif()
