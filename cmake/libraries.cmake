find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# What any file may use, and the precompiled header that they all share.
add_library(common STATIC cmake/empty.cpp)
target_include_directories(common PUBLIC src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
set(COMMON_HEADERS
  <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <random> <set>
  <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})

# What only the engine sees. Their compile flags come down to include folders, which keeps the shared header valid;
# Bullet is told of its double precision in engine/physics/bullet.h.
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image bullet-float64 glesv2 freetype2 fontconfig openal vorbisfile sqlite3 libcurl)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES})
