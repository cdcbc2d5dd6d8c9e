#pragma once
// The compile of one panel of the open configuration: a CMSI becomes its configuration image
// (the file the transfer window sends block by block), an ECS its network file
// "CompilECSn<number>.net" in the program folder.
//
// The transfer window calls CompilerImage with the image file it created empty
// (program folder / "Config.hex"), shows the progress and the log through the hooks, and then
// looks at the result:
//   - SansMessage: the image is complete and nothing was reported (the log says so);
//   - AvecMessages: the image is complete; the findings were logged, the user confirms the
//     download, and a "NON CONFORME" finding (NonConformite) must be acknowledged first;
//   - Echec: no usable image (an inconsistent layout, a file that could not be written, a
//     database error); the reason was logged, the image file is left empty, and nothing may be
//     downloaded.
// An ECS compile never has messages of its own: SansMessage, or Echec when its file could not be
// written.
#include <QString>
#include <filesystem>
#include <functional>

#include "model/ListeCompil.h"

class TAdresse;
class TFichier;

// What the transfer window shows of a compile. Every hook may be left empty.
struct TSuiviCompil {
  // The progress bar: its maximum, then its position (from 1 up to the maximum).
  std::function<void(int maximum)> FixerMaximum;
  std::function<void(int position)> FixerPosition;
  // One line of the log.
  std::function<void(const QString& ligne)> Journal;
  // A logged line began with "NON CONFORME": the log turns red.
  std::function<void()> SignalerNonConformite;
  // A stage of a CMSI's compile begins (what it writes, in a few words); the benchmark times
  // them.
  std::function<void(const char* etape)> Etape;
};

// Where the compile takes what changes from one run to the next, so that a test can fix it.
struct TSourcesCompil {
  // The word of panel block 1 that tells one download from another: 0 to 32767. By default the
  // first value of a generator seeded with the current time in seconds.
  std::function<int()> Aleatoire;
};

enum class TIssueCompil { SansMessage, AvecMessages, Echec };

struct TResultatCompil {
  TIssueCompil Issue = TIssueCompil::Echec;
  // A finding began with "NON CONFORME".
  bool NonConformite = false;
  TMessagesCompil Messages;

  bool SansMessage() const { return Issue == TIssueCompil::SansMessage; }
  // The image may be offered for download (after the confirmations the findings call for).
  bool ImageUtilisable() const { return Issue != TIssueCompil::Echec; }
};

// Compiles the panel (a TCMSI or a TECS of the main window's tables). dossier is the program
// folder, where the ECS network file goes; a CMSI's sections are written in a private temporary
// folder removed before the return, whatever happened.
TResultatCompil CompilerImage(TAdresse* centrale, TFichier& image,
                              const std::filesystem::path& dossier, const TSuiviCompil& suivi = {},
                              const TSourcesCompil& sources = {});
