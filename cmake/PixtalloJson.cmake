# nlohmann::json, header-only, from Debian's nlohmann-json3-dev. A cross-build must not search the
# host's /usr/include whole (its C library headers are not the target's), so it gets a directory
# of its own in the build tree holding nothing but a copy of nlohmann/.
if(CMAKE_CROSSCOMPILING)
    find_path(PIXTALLO_NLOHMANN_HOST_INCLUDE nlohmann/json.hpp
              PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(json_include ${PROJECT_BINARY_DIR}/nlohmann-json-include)
    file(COPY ${PIXTALLO_NLOHMANN_HOST_INCLUDE}/nlohmann DESTINATION ${json_include})
    add_library(pixtallo_json INTERFACE)
    target_include_directories(pixtallo_json SYSTEM INTERFACE ${json_include})
    add_library(nlohmann_json::nlohmann_json ALIAS pixtallo_json)
else()
    find_package(nlohmann_json 3.11 REQUIRED)
endif()
