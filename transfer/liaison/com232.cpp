#include "transfer/liaison/com232.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "platform/CurseurAttente.h"
#include "platform/TraiterMessage.h"

namespace {

using Horloge = std::chrono::steady_clock;

int MillisecondesDepuis(Horloge::time_point debut) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count());
}

// The decimal value of the whole text, or the default when it is not a number.
int EntierOuDefaut(const std::string& texte, int defaut) {
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) return defaut;
  return valeur;
}

TParite PariteDuTexte(const std::string& texte) {
  switch (texte.empty() ? '\0' : std::tolower(static_cast<unsigned char>(texte[0]))) {
    case 'e': return TParite::Paire;
    case 'n': return TParite::Aucune;
    case 'o': return TParite::Impaire;
    default: return TParite::Marque;
  }
}

// While waiting for the first byte, the window's messages are dispatched at this pace.
constexpr int TrancheAttente = 10;

}  // namespace

TReglagesLigne ReglagesDepuisTextes(const std::string& vitesse, const std::string& bitsDonnees,
                                    const std::string& parite, const std::string& bitsStop) {
  TReglagesLigne reglages;
  reglages.Vitesse = EntierOuDefaut(vitesse, 115200);
  reglages.BitsDonnees = EntierOuDefaut(bitsDonnees, 8);
  reglages.Parite = PariteDuTexte(parite);
  reglages.BitsStop = bitsStop == "1" ? 1 : bitsStop == "2" ? 2 : 0;
  return reglages;
}

com232::com232(const std::string& port, const std::string& vitesse,
               const std::string& bitsDonnees, const std::string& parite,
               const std::string& bitsStop)
    : NomPort(port),
      VitesseDemandee(vitesse),
      BitsDonneesDemandes(bitsDonnees),
      PariteDemandee(parite),
      BitsStopDemandes(bitsStop) {}

com232::~com232() { Fermer(); }

void com232::FixerPort(const std::string& nom) { NomPort = nom; }

bool com232::TesterPort(int numero) {
  int erreur = 0;
  const TPoigneePort essai = OuvrirPortSerie("COM" + std::to_string(numero), erreur);
  if (essai != PoigneeInvalide) {
    FermerPortSerie(essai);
    return true;
  }
  return PortOccupe(erreur) || AccesRefuse(erreur);
}

bool com232::Ouvrir() {
  // A handle dropped here would keep the port locked until the program ends.
  Fermer();
  OuvrirPort(NomPort);
  if (EstOuvert()) {
    Vitesse = VitesseDemandee;
    BitsDonnees = BitsDonneesDemandes;
    Parite = PariteDemandee;
    BitsStop = BitsStopDemandes;
    ModeDTR = 0;
    ModeRTS = 0;
  }
  return Configurer();
}

void com232::OuvrirPort(const std::string& nom) {
  std::string haut = nom;
  std::transform(haut.begin(), haut.end(), haut.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Poignee = OuvrirPortSerie(haut, ErreurOuverture);
  if (Poignee == PoigneeInvalide) Poignee = OuvrirPortSerie(haut, ErreurOuverture);
}

bool com232::Configurer() {
  const CurseurAttente curseur;
  if (!EstOuvert()) return false;
  AppliquerReglagesLigne(Poignee, ReglagesDepuisTextes(Vitesse, BitsDonnees, Parite, BitsStop));
  if (ModeDTR != 0) FixerLigneDTR(Poignee, ModeDTR == 1);
  if (ModeRTS != 0) FixerLigneRTS(Poignee, ModeRTS == 1);
  return true;
}

bool com232::EstOuvert() const { return Poignee != PoigneeInvalide; }

void com232::Fermer() {
  if (!EstOuvert()) return;
  FermerPortSerie(Poignee);
  Poignee = PoigneeInvalide;
}

bool com232::Envoyer(const Trame& trame) {
  if (!EstOuvert()) return false;
  // Whatever trails a reply, or a late reply to an earlier request, is discarded, and the request
  // goes out once the line has been silent for the gap between two frames: the panel then takes
  // it as a frame of its own, and no earlier reply can pass for the reply to this one.
  const Horloge::time_point debut = Horloge::now();
  const std::chrono::microseconds silence = SilenceEntreTrames();
  std::uint8_t jete[TailleMaxTrame];
  while (MillisecondesDepuis(debut) < DureeMaxVidage) {
    if (LireOctets(jete, TailleMaxTrame) > 0) continue;
    const auto reste = silence - (Horloge::now() - DernierOctet);
    if (reste <= Horloge::duration::zero()) break;
    AttendreOctet(Poignee, std::chrono::ceil<std::chrono::microseconds>(reste));
  }
  return EcrirePort(Poignee, trame.Octets, trame.Longueur);
}

bool com232::DonneesEnAttente() { return EstOuvert() && OctetsEnAttente(Poignee) > 0; }

int com232::LireOctets(std::uint8_t* tampon, int n) {
  if (!EstOuvert()) return 0;
  const int lus = LireOctetsDisponibles(Poignee, tampon, n);
  if (lus > 0) DernierOctet = Horloge::now();
  return lus;
}

int com232::LireOctet(std::uint8_t& octet, bool attendre) {
  octet = 0;
  const Horloge::time_point debut = Horloge::now();
  for (;;) {
    if (LireOctets(&octet, 1) == 1) return 1;
    const int reste = DelaiSilence - MillisecondesDepuis(debut);
    if (!attendre || !EstOuvert() || reste <= 0) return 0;
    AttendreOctet(Poignee, std::chrono::milliseconds(reste));
  }
}

long long com232::DureeSurLigne(int demiCaracteres, long long parSeconde) const {
  const TReglagesLigne ligne = ReglagesDepuisTextes(Vitesse, BitsDonnees, Parite, BitsStop);
  const int bits = 1 + ligne.BitsDonnees + (ligne.Parite == TParite::Aucune ? 0 : 1) +
                   (ligne.BitsStop == 2 ? 2 : 1);
  // A rate of 0 or below leaves the driver's own; reckon with the fastest usual one.
  const long long vitesse = ligne.Vitesse > 0 ? ligne.Vitesse : 115200;
  return (demiCaracteres * bits * parSeconde + 2 * vitesse - 1) / (2 * vitesse);
}

int com232::TempsSurLigne(int octets) const {
  return static_cast<int>(DureeSurLigne(2 * octets, 1000));
}

std::chrono::microseconds com232::SilenceEntreTrames() const {
  return std::chrono::microseconds(DureeSurLigne(7, 1'000'000));
}

CodeLiaison com232::RecevoirTrame() { return Recevoir(ReponseQuelconque()); }

CodeLiaison com232::Recevoir(const TFormeReponse& forme) {
  // A failed receive never leaves the previous reply behind for the caller to take.
  TrameRecue->Longueur = 0;
  if (!EstOuvert()) return LiaisonFermee;
  const Horloge::time_point debut = Horloge::now();
  bool aAttendu = false;
  while (!DonneesEnAttente()) {
    const int ecoule = MillisecondesDepuis(debut);
    if (ecoule >= DelaiReception) break;
    aAttendu = true;
    TraiterMessage();
    AttendreOctet(Poignee,
                  std::chrono::milliseconds(std::min(TrancheAttente, DelaiReception - ecoule)));
  }
  if (!DonneesEnAttente()) return LiaisonDelaiDepasse;
  const int attente = aAttendu ? MillisecondesDepuis(debut) : 0;

  // A device that trickles its bytes just inside the silence would otherwise hold the receive
  // until the 65th byte. A reply that began in time has this long to come in whole.
  const int echeance = DelaiReception + TempsSurLigne(TailleMaxTrame) + DelaiSilence;
  std::uint8_t tampon[TailleMaxTrame];
  int nombre = 0;
  bool entiere = false;
  for (;;) {
    std::uint8_t octet;
    while (!entiere && LireOctets(&octet, 1) == 1) {
      if (nombre == TailleMaxTrame) throw ErreurDebordement();
      tampon[nombre++] = octet;
      // The reply ends with its own last byte: what follows it is the next send's to discard.
      entiere = forme.EstEntiere(tampon, nombre);
    }
    if (entiere) break;
    const int reste = echeance - MillisecondesDepuis(debut);
    if (reste <= 0) return LiaisonDelaiDepasse;
    if (AttendreOctet(Poignee, std::chrono::milliseconds(std::min(DelaiSilence, reste)))) continue;
    if (DelaiSilence <= reste) break;  // the line fell silent
  }
  TrameRecue->ChargerReponse(tampon, nombre);
  TrameRecue->TempsReponse = attente;
  if (!TrameRecue->VerifierCrc()) {
    TrameRecue->Longueur = 0;
    return LiaisonErreurCrc;
  }
  return LiaisonOk;
}
