# What a release build is told about its outside services. See docs/services.md.
set(ATTRIBUTION_APP_TOKEN "placeholder0" CACHE STRING "12 lower-case letters and digits")
set(INTERSTITIAL_AD_UNIT_ID "0000000000000001" CACHE STRING "16 hexadecimal digits; empty makes an install-test build")
set(BANNER_AD_UNIT_ID "0000000000000002" CACHE STRING "16 hexadecimal digits; empty shows no banner")
set(INSTALL_TEST_ENDPOINT "" CACHE STRING "https://<host>/send-event; empty sends nothing")
set(INSTALL_TEST_API_KEY "" CACHE STRING "39 letters, digits, '-' and '_'")

# A setting may be empty; otherwise it has the given shape. The message leaves the value out, since it may be a secret.
function(check_setting name pattern)
  string(LENGTH "${${name}}" length)
  if(length GREATER 0 AND (NOT "${${name}}" MATCHES "^${pattern}$" OR (ARGC GREATER 2 AND NOT length EQUAL "${ARGV2}")))
    get_property(shape CACHE ${name} PROPERTY HELPSTRING)
    message(FATAL_ERROR "${name} is malformed. Expected: ${shape}")
  endif()
endfunction()

check_setting(ATTRIBUTION_APP_TOKEN "[a-z0-9]+" 12)
check_setting(INTERSTITIAL_AD_UNIT_ID "[a-fA-F0-9]+" 16)
check_setting(BANNER_AD_UNIT_ID "[a-fA-F0-9]+" 16)
check_setting(INSTALL_TEST_ENDPOINT "https://[-a-zA-Z0-9.:]+/send-event")
check_setting(INSTALL_TEST_API_KEY "[-_a-zA-Z0-9]+" 39)

configure_file(src/services/build_settings.h.in generated/services/build_settings.h @ONLY)
target_include_directories(services PUBLIC ${PROJECT_BINARY_DIR}/generated)
