# Compiles a resource script, for linking (an .obj) or for reading (a .res).
function(tarvic_compile_resources script output)
    get_filename_component(folder ${script} DIRECTORY)
    file(GLOB inputs CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.rc ${folder}/*.bmp
         ${PROJECT_SOURCE_DIR}/framework/resources/*)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -I ${folder} -I ${PROJECT_SOURCE_DIR}/framework ${script} ${output}
        DEPENDS ${inputs}
        VERBATIM)
endfunction()

# Builds plugins/NAME: NAME_core holds all but the exports and what needs Windows, for the unit tests to link.
function(tarvic_add_plugin name)
    set(folder ${PROJECT_SOURCE_DIR}/plugins/${name})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/dialogs/*.cpp)
    list(REMOVE_ITEM sources ${folder}/Exports.cpp)
    add_library(${name}_core STATIC ${sources})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/plugins)
    target_link_libraries(${name}_core PUBLIC framework)

    add_library(${name} MODULE ${folder}/Exports.cpp)
    target_link_libraries(${name} PRIVATE ${name}_core framework_entry)
    set_target_properties(${name} PROPERTIES PREFIX "")

    if(WIN32)
        set(resources ${PROJECT_BINARY_DIR}/${name}.rc.obj)
        file(GLOB windows_sources CONFIGURE_DEPENDS ${folder}/win32/*.cpp)
        target_sources(${name} PRIVATE ${windows_sources})
        target_link_libraries(${name} PRIVATE ole32 oleaut32 shell32 uuid)
        target_link_options(${name} PRIVATE -Wl,--wrap=pthread_once)  # see DllMain.cpp
        # dist holds what is shipped, and nothing else.
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> ${PROJECT_BINARY_DIR}/dist/${name}.dll)
    else()
        set(resources ${TARVIC_BIN}/${name}.so.res)
    endif()
    tarvic_compile_resources(${folder}/${name}.rc ${resources})
    target_sources(${name} PRIVATE ${resources})
endfunction()
