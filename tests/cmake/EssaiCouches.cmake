# Runs the layer check on a small source tree and judges how it ends as well as what it prints: a
# check that only warned would let the build go on with the wrong include. A tree with a faulty
# include must stop the check (non-zero status) with the refusal REFUS (a regular expression); a
# sound tree must pass it with status 0 and nothing printed.
# Usage: cmake -DRACINE=<tree> -DVERIFICATION=<VerifierCouches.cmake> [-DREFUS=<regex>]
#              -P EssaiCouches.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DRACINE=${RACINE} -P ${VERIFICATION}
                RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(DEFINED REFUS)
  if(statut EQUAL 0)
    message(FATAL_ERROR "The check let the faulty tree pass (status 0):\n${sortie}")
  endif()
  if(NOT sortie MATCHES "${REFUS}")
    message(FATAL_ERROR "The check stopped (status ${statut}) without the refusal "
                        "\"${REFUS}\":\n${sortie}")
  endif()
elseif(NOT statut EQUAL 0 OR NOT sortie STREQUAL "")
  message(FATAL_ERROR "The check refused the sound tree (status ${statut}):\n${sortie}")
endif()
