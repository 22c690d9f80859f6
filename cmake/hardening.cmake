# The distribution's hardening, as dpkg-buildflags gives it to every Debian package: stack
# protector, fortified string and memory functions, format checks, relocations made read-only
# and bound at start. Left out of Debug builds (fortification needs the optimiser) and of the
# sanitizer and fuzz builds, whose runtimes stand in for the same functions.
option(ZT460_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
# Whether this build is hardened; the package test holds only such a build to lintian's
# hardening checks.
set(ZT460_HARDENED OFF)
if(ZT460_HARDENING AND DPKG_BUILDFLAGS AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND NOT ZT460_SANITIZE AND NOT ZT460_TSAN AND NOT ZT460_FUZZ)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(ZT460_HARDENED ON)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    # Optimisation, debug information and source paths stay as the build type has them.
    list(FILTER _flags EXCLUDE REGEX "^-O|^-g|prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${_flags})
    else()
      add_compile_options(${_flags})
    endif()
  endforeach()
endif()
