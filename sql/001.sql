UPDATE infobase SET VersionFichier = '1.04' WHERE ID = 1;
UPDATE voietrans SET Filtrage = 0 WHERE Filtrage < 0 OR Filtrage > 3;
UPDATE fonction SET FLAG = 0 WHERE FLAG <> 1;
UPDATE voietrans SET NbRuna = 0 WHERE NbRuna < 0;
UPDATE zone SET NoBlocage = 0 WHERE NoBlocage <> 1;
