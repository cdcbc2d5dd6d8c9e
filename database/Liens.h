#pragma once
// Writes of the link table matricage (scenario, panel-to-panel and repeater links). Each marks
// the configuration as changed.
class FireBEmbed;

// True when the statement ran.
bool EcrireProprietesLien(FireBEmbed* base, int maitre, int esclave, int proprietes);
void InsererLien(FireBEmbed* base, int maitre, int esclave, int proprietes);
void SupprimerLien(FireBEmbed* base, int maitre, int esclave);
// Every link whose slave is the node.
void SupprimerLiensEsclave(FireBEmbed* base, int idAdresse);
