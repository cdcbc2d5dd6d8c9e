#pragma once
// Deletes of nodes. Each marks the configuration as changed and reports nothing (a failure's
// message is shown). A node's entity row, links and adresse row go together in one transaction:
// when one statement fails none of them is deleted. Children are not deleted: the model deletes a
// subtree child by child.
#include <string>

class FireBEmbed;

void SupprimerLigneAdresse(FireBEmbed* base, int idAdresse);
// The id given as decimal text (a grid cell); a text that is not an integer deletes nothing.
void SupprimerLigneAdresseTexte(FireBEmbed* base, const std::string& idAdresse);
// Every link whose master or slave is the node.
void SupprimerLiensAdresse(FireBEmbed* base, int idAdresse);
// The panel and module deletes leave the node's links to the model.
void SupprimerCMSI(FireBEmbed* base, int idCMSI);
void SupprimerECS(FireBEmbed* base, int idECS);
void SupprimerKOVA(FireBEmbed* base, int idModule);
void SupprimerZone(FireBEmbed* base, int idZone);
void SupprimerFonction(FireBEmbed* base, int idFonction);
void SupprimerNemro(FireBEmbed* base, int idNemro);
// A node without entity row (a rack): its links, then its adresse row.
void SupprimerAdresseEtLiens(FireBEmbed* base, int idAdresse);
// The channel's voietrans row; its adresse row stays.
void SupprimerVoieTrans(FireBEmbed* base, int idVoie);
// Every field-module sub-address row of the channel.
void SupprimerSousAdresses(FireBEmbed* base, int idVoie);
