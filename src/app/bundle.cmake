# Stages the application bundle in the build tree:
#   <build>/KleinWalk.app/Contents/MacOS/  the program, plugins.cfg,
#   resources.cfg, the resource folders, the media, "meshes" and "sdvScripts".
# The program runs from that folder and writes its log and screenshots there.

set(KW_BUNDLE_DIR "${PROJECT_BINARY_DIR}/KleinWalk.app" CACHE INTERNAL "the staged application bundle")
set(KW_BUNDLE_MACOS "${KW_BUNDLE_DIR}/Contents/MacOS")

set_target_properties(kleinwalk PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KW_BUNDLE_MACOS}")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/plugins.cfg.in ${KW_BUNDLE_MACOS}/plugins.cfg @ONLY)

# The folders the shell registers, the world media folders and the folders of
# mesh text files and interaction scripts; each exists even when empty.
set(KW_BUNDLE_FOLDERS
  mediaSdv/OgreCore mediaBeforeStart mediaSdv/sdvGui mediaSdv/fichas
  Media Media/fonts Media/materials/programs Media/materials/scripts Media/materials/textures
  Media/models Media/overlays Media/particle Media/gui Media/stereos Media/DeferredShadingMedia
  mediaZel/scripts mediaZel/textures mediaZel/backgrounds mediaZel/schemes/cursors mediaZel/schemes/overlays
  mediaSondravela/materials mediaSondravela/textures mediaSondravela/fonts mediaSondravela/overlays
  mediaSondravela/models mediaCustom
  meshes sdvScripts)
set(KW_BUNDLE_MKDIRS)
foreach(folder ${KW_BUNDLE_FOLDERS})
  list(APPEND KW_BUNDLE_MKDIRS COMMAND ${CMAKE_COMMAND} -E make_directory ${KW_BUNDLE_MACOS}/${folder})
endforeach()

# Hand-written media: media/ mirrors Contents/MacOS.
file(GLOB_RECURSE KW_MEDIA_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/media ${PROJECT_SOURCE_DIR}/media/*)
set(KW_MEDIA_STAGED)
foreach(file ${KW_MEDIA_FILES})
  add_custom_command(OUTPUT ${KW_BUNDLE_MACOS}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/media/${file} ${KW_BUNDLE_MACOS}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/media/${file}
    COMMENT "Staging ${file}")
  list(APPEND KW_MEDIA_STAGED ${KW_BUNDLE_MACOS}/${file})
endforeach()

# The start-up menu's font, from Debian's fonts-dejavu-core.
set(KW_DEJAVU_SANS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${KW_DEJAVU_SANS})
  message(FATAL_ERROR "${KW_DEJAVU_SANS} is missing: install fonts-dejavu-core (scripts/setup)")
endif()
add_custom_command(OUTPUT ${KW_BUNDLE_MACOS}/mediaBeforeStart/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${KW_DEJAVU_SANS} ${KW_BUNDLE_MACOS}/mediaBeforeStart/DejaVuSans.ttf
  DEPENDS ${KW_DEJAVU_SANS})
# The world's lettering ("StarWars"), from the same package.
set(KW_DEJAVU_SANS_BOLD /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${KW_DEJAVU_SANS_BOLD})
  message(FATAL_ERROR "${KW_DEJAVU_SANS_BOLD} is missing: install fonts-dejavu-core (scripts/setup)")
endif()
add_custom_command(OUTPUT ${KW_BUNDLE_MACOS}/mediaSondravela/fonts/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KW_BUNDLE_MACOS}/mediaSondravela/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${KW_DEJAVU_SANS_BOLD} ${KW_BUNDLE_MACOS}/mediaSondravela/fonts/DejaVuSans-Bold.ttf
  DEPENDS ${KW_DEJAVU_SANS_BOLD})

# Generated textures: the generator writes them into one folder, then each
# is placed where its materials are found.
set(KW_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated-media)
set(KW_GENERATED_NAMES kwFloorTiles.png kwCubeGrid.png kwWhite.png)
set(KW_GENERATED_PLACES mediaSondravela/textures mediaSondravela/textures mediaBeforeStart)
set(KW_WORLD_TEXTURES kwPlain.png kwPointer.png kwQuestionPointer.png kwRoverFrame.png kwCamaroFrame.png
  kwManual.png kwHelp.png kwCardZocalo.png kwCardUgly.png kwCardLaberinto.png kwCardOmbra.png kwIntro.png kwRose.png
  kwFacadeStone.png kwFacadeBrick.png kwFacadeWindows.png kwFacadePanel.png kwFacadeColumn.png kwRoofTiles.png
  kwSignOmbra.png kwSignAstray.png)
list(APPEND KW_WORLD_TEXTURES kwAstrayWall.png kwAstrayPortal.png)
list(APPEND KW_WORLD_TEXTURES kwMiniRose.png kwMiniArrow.png)
foreach(i RANGE 7)
  list(APPEND KW_WORLD_TEXTURES kwLoader_${i}.png)
endforeach()
foreach(face fr bk lf rt up dn)
  list(APPEND KW_WORLD_TEXTURES kwSky_${face}.png)
endforeach()
foreach(name ${KW_WORLD_TEXTURES})
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/textures)
endforeach()
foreach(name kleinSphere.mesh cuatrovientos.mesh cuatrovientosNew.mesh sdvPisoRojo.mesh sdvBasebas.mesh)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/models)
endforeach()
# The furnished room: its furniture models and the textures of its materials.
foreach(name buro01 cama01 colcha01 cortina01 estufa01 lavabo01 mesa01 mueble01 silla01 wc01)
  list(APPEND KW_GENERATED_NAMES astint-${name}.ASE)
  list(APPEND KW_GENERATED_PLACES meshes)
endforeach()
foreach(name kwWood.png kwQuilt.png kwCurtainCloth.png kwCastIron.png kwPorcelain.png
    kwSkyStorm_fr.png kwSkyStorm_bk.png kwSkyStorm_lf.png kwSkyStorm_rt.png kwSkyStorm_up.png kwSkyStorm_dn.png)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/textures)
endforeach()
# The small worlds: the Urania hall's textures and the mesh text files of
# the Tessels statue and the Ryleh tower.
foreach(name kwUraniaWall.png kwUraniaCeiling.png kwUraniaEngraving.png)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/textures)
endforeach()
foreach(name cutichico.ase rylehtower0102.ASE)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES meshes)
endforeach()
# The Garden worlds' textures, the floor texture among them.
foreach(name kwRust02.png kwRust03.png kwGardenPuff.png sondravela-base3.tga
    kwGardenSky_fr.png kwGardenSky_bk.png kwGardenSky_lf.png kwGardenSky_rt.png kwGardenSky_up.png kwGardenSky_dn.png)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/textures)
endforeach()
# The Ombra district's mesh text files and textures.
foreach(name habitacional03.ASE negocios01.ASE ovni01.ASE pantos01.ASE fabrica01.ASE navecoche01.ASE buick01.ase
    promoter01.ASE)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES meshes)
endforeach()
foreach(name kwSignTrua.png kwOmbraFlats.png kwOmbraOffices.png kwOmbraFactory.png kwOmbraCar.png)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/textures)
endforeach()
# The panel's icons and the street lamps' faces.
foreach(name kwIconHelicopter.png kwIconFreeze.png kwLanternFace.png)
  list(APPEND KW_GENERATED_NAMES ${name})
  list(APPEND KW_GENERATED_PLACES mediaSondravela/textures)
endforeach()
list(TRANSFORM KW_GENERATED_NAMES PREPEND ${KW_GENERATED_DIR}/ OUTPUT_VARIABLE KW_GENERATED_FILES)
add_custom_command(OUTPUT ${KW_GENERATED_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KW_GENERATED_DIR}
  # In the sanitizer build: the engine's PNG encoder frees with a mismatched
  # deallocator, which is the engine's affair, not this tool's.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0
          $<TARGET_FILE:kw_mediagen> ${KW_GENERATED_DIR}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS kw_mediagen
  COMMENT "Generating the bundle's textures")
set(KW_GENERATED_STAGED)
foreach(name place IN ZIP_LISTS KW_GENERATED_NAMES KW_GENERATED_PLACES)
  add_custom_command(OUTPUT ${KW_BUNDLE_MACOS}/${place}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${KW_GENERATED_DIR}/${name} ${KW_BUNDLE_MACOS}/${place}/${name}
    DEPENDS ${KW_GENERATED_DIR}/${name})
  list(APPEND KW_GENERATED_STAGED ${KW_BUNDLE_MACOS}/${place}/${name})
endforeach()

add_custom_target(kleinwalk_bundle ALL
  ${KW_BUNDLE_MKDIRS}
  DEPENDS ${KW_MEDIA_STAGED} ${KW_BUNDLE_MACOS}/mediaBeforeStart/DejaVuSans.ttf
          ${KW_BUNDLE_MACOS}/mediaSondravela/fonts/DejaVuSans-Bold.ttf ${KW_GENERATED_STAGED}
  COMMENT "Staging the application bundle")
add_dependencies(kleinwalk kleinwalk_bundle)
