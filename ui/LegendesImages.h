#pragma once
// The captions laid over the function, UGA and module pictures, and the font each kind is drawn
// in: every caption the panels allow shows whole and distinct in its label, in the font in use.
#include <QFont>
#include <QString>
#include <string>
#include <vector>

// "Fonction12-10 ", "UGA 3-2 ", "17 n°417" (Windows-1252 texts).
std::string LegendeFonction(int rack, int numero);
std::string LegendeUGA(int rack, int numero);
std::string LegendeModule(int numero, int numeroAffiche);

// Every caption of each kind that the panels allow: racks 0 to 30 of 32 slots, modules 1 to 32
// of buses 1 to 4.
std::vector<std::string> LegendesFonctionsPossibles();
std::vector<std::string> LegendesUGAPossibles();
std::vector<std::string> LegendesModulesPossibles();

// The base font, made smaller pixel by pixel, no smaller than a readable size, until every
// caption fits the width.
QFont PoliceLegendes(const QFont& base, int largeur, const std::vector<std::string>& legendes);
// The caption as its label shows it: whole when it fits the width in the font, otherwise shortened
// in its middle, so its end (the numbers) stays.
QString LegendeAffichee(const std::string& legende, const QFont& police, int largeur);
