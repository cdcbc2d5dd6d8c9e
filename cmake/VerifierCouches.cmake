# Checks the include lines of every source against the layers: a folder may include only itself
# and the layers below it. Run by the build (target "couches"), so a wrong include fails it.
# Our headers are named from the source folder: in quotes or in angle brackets (a path that
# exists in the source folder is ours), and never through "..", which would step round the rule.
#   platform <- resources <- database <- model + ui <- transfer (image compiler, transfer window)
#   platform <- transfer/liaison (frames, serial, USB), transfer/fichier (binary files)
# The program entry (ui/main.cpp, in no library) stands above them all: it puts the layers
# together.
# Usage: cmake -DRACINE=<source folder> -P VerifierCouches.cmake

cmake_policy(VERSION 3.25)

set(permis_platform platform)
set(permis_resources platform resources)
set(permis_database platform resources database)
set(permis_transfer/liaison platform transfer/liaison)
set(permis_transfer/fichier platform transfer/fichier)
set(permis_model platform resources database transfer/fichier model ui)
set(permis_ui ${permis_model})
set(permis_transfer ${permis_model} transfer/liaison transfer)
set(permis_tools platform resources database transfer/liaison tools)
set(permis_programme ${permis_transfer})

# The layer a path (relative to the source folder) belongs to.
function(couche_de chemin sortie)
  if(chemin STREQUAL "ui/main.cpp")
    set(${sortie} "programme" PARENT_SCOPE)
  elseif(chemin MATCHES "^transfer/(liaison|fichier)/")
    set(${sortie} "transfer/${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[^/]+" premier "${chemin}")
    set(${sortie} "${premier}" PARENT_SCOPE)
  endif()
endfunction()

set(fautes "")
foreach(dossier platform resources database model ui transfer tools)
  file(GLOB_RECURSE fichiers RELATIVE ${RACINE} ${RACINE}/${dossier}/*.h ${RACINE}/${dossier}/*.cpp)
  foreach(fichier ${fichiers})
    couche_de(${fichier} couche)
    file(STRINGS ${RACINE}/${fichier} inclusions
         REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+/|<[^>]+/)")
    foreach(ligne ${inclusions})
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" inclus "${ligne}")
      if(inclus MATCHES "(^|/)\\.\\.(/|$)")
        string(APPEND fautes "  ${fichier} includes ${inclus} (a path with .. : name it from the "
                             "source folder)\n")
        continue()
      endif()
      # In angle brackets, only our own headers: the libraries' are not in the source folder.
      if(ligne MATCHES "include[ \t]*<" AND NOT EXISTS ${RACINE}/${inclus})
        continue()
      endif()
      couche_de(${inclus} cible)
      if(NOT cible IN_LIST permis_${couche})
        string(APPEND fautes "  ${fichier} includes ${inclus} (${couche} may not use ${cible})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fautes)
  message(FATAL_ERROR "Include lines against the layers:\n${fautes}")
endif()
