# The second content root: what the build makes or copies. Whatever writes there is a dependency of this target.
set(TOLVEN_GENERATED_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")

function(tolven_font name file)
    find_file(FONT_${name} ${file} REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts
        PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF opentype/bebas-neue truetype/noto)
    cmake_path(GET file EXTENSION extension)
    set(copy "${TOLVEN_GENERATED_CONTENT_DIR}/fonts/${name}${extension}")
    add_custom_command(OUTPUT "${copy}" DEPENDS "${FONT_${name}}" COMMENT "Copying the font ${name}" VERBATIM
        COMMAND "${CMAKE_COMMAND}" -E copy "${FONT_${name}}" "${copy}")
    set(fonts ${fonts} "${copy}" PARENT_SCOPE)
endfunction()

tolven_font(Body Roboto-Medium.ttf)
tolven_font(BodyBold Roboto-Black.ttf)
tolven_font(Heading BebasNeue-Bold.otf)
tolven_font(DroidSansMono NotoMono-Regular.ttf)  # the same face, under its later name

add_custom_target(generated_content ALL DEPENDS ${fonts})
