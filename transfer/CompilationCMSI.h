#pragma once
// The configuration image of a CMSI, written section by section and joined.
#include "model/ListeCompil.h"

class TCMSI;
class TFichier;
struct TSuiviCompil;

// Writes the image of the panel into image (created empty by the caller). The record writers'
// findings go to messages. False when the image cannot be used: a section that could not be
// written, or an assembled image whose sections do not stand where its directory and header
// say; the reason is then among the messages. Database errors of the record reads pass to the
// caller.
bool CompilerCMSI(TCMSI& cmsi, TFichier& image, int aleatoire, const TSuiviCompil& suivi,
                  TMessagesCompil& messages);
