-- Configuration database of Brenlow-PC, schema version 1.04.
-- Read by the program when it creates "valtoriaDB.FDB"; also a valid isql script.
--
-- Rules kept throughout:
-- * Column order matters: "SELECT *" reads (infobase, modedas) and the column-less insert of
--   matricage take the columns by position.
-- * VARCHAR only (CHAR pads with blanks and breaks exact comparisons); flags are integers 0/1.
-- * Every column is NOT NULL with a DEFAULT, so that a row inserted with its key alone is
--   complete and no dump line ever holds NULL.
-- * No foreign keys: loading a project file empties the tables in whatever order the database
--   lists them and inserts the rows again table by table.
-- * Texts are stored as bytes (default character set NONE), Windows-1252 as the program writes
--   them.

-- Tables --------------------------------------------------------------------------------------

CREATE TABLE infobase (
  VersionFichier VARCHAR(10) DEFAULT '1.04' NOT NULL,
  ID INTEGER DEFAULT 1 NOT NULL,
  VersionConfig VARCHAR(10) DEFAULT '0' NOT NULL,
  NomConfig VARCHAR(40) DEFAULT '' NOT NULL,
  NomInstallateur VARCHAR(40) DEFAULT '' NOT NULL,
  Creation DATE DEFAULT CURRENT_DATE NOT NULL,
  Modification DATE DEFAULT CURRENT_DATE NOT NULL,
  BaseModbusFonction INTEGER DEFAULT 1 NOT NULL,
  BaseModbusVoie INTEGER DEFAULT 1 NOT NULL,
  BaseModbusSousAdresse INTEGER DEFAULT 1 NOT NULL,
  Colonne11 INTEGER DEFAULT 0 NOT NULL,
  Colonne12 INTEGER DEFAULT 0 NOT NULL,
  MODERESEAU INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_INFOBASE PRIMARY KEY (ID)
);

CREATE TABLE typeadresse (
  IDType INTEGER DEFAULT 0 NOT NULL,
  NomType VARCHAR(40) DEFAULT '' NOT NULL,
  MaxAdresse INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_TYPEADRESSE PRIMARY KEY (IDType)
);

CREATE TABLE typefonction (
  IDTypeFonction INTEGER DEFAULT 0 NOT NULL,
  NOMTYPEFONCTION VARCHAR(40) DEFAULT '' NOT NULL,
  NUMFACETTE INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_TYPEFONCTION PRIMARY KEY (IDTypeFonction)
);

-- Column 3 is a short name of the mode, column 4 the channel sub-type the mode gives
-- (9: a system mode without sub-type); the program reads them and does not use them.
CREATE TABLE modedas (
  IDModeDas INTEGER DEFAULT 0 NOT NULL,
  NomMode VARCHAR(40) DEFAULT '' NOT NULL,
  NomCourt VARCHAR(20) DEFAULT '' NOT NULL,
  SousType INTEGER DEFAULT 0 NOT NULL,
  ENTREESORTIE VARCHAR(12) DEFAULT '' NOT NULL,
  Voie5 INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_MODEDAS PRIMARY KEY (IDModeDas)
);

CREATE TABLE adresse (
  IDAdresse INTEGER DEFAULT 0 NOT NULL,
  Parent INTEGER DEFAULT 0 NOT NULL,
  Adresse INTEGER DEFAULT 0 NOT NULL,
  IdType INTEGER DEFAULT 0 NOT NULL,
  Libelle VARCHAR(40) DEFAULT '' NOT NULL,
  MODBUS INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_ADRESSE PRIMARY KEY (IDAdresse)
);
CREATE INDEX IX_ADRESSE_PARENT ON adresse (Parent);

CREATE TABLE cmsi (
  IdCMSI INTEGER DEFAULT 0 NOT NULL,
  Sortie12 INTEGER DEFAULT 0 NOT NULL,
  BlocETEhiver INTEGER DEFAULT 0 NOT NULL,
  CodNiv2 VARCHAR(4) DEFAULT '' NOT NULL,
  CodNiv3 VARCHAR(4) DEFAULT '' NOT NULL,
  OptionLogo INTEGER DEFAULT 0 NOT NULL,
  ImageLogo VARCHAR(192) DEFAULT '' NOT NULL,
  MaskDgt INTEGER DEFAULT 0 NOT NULL,
  MaskAno INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_CMSI PRIMARY KEY (IdCMSI)
);

CREATE TABLE ecs (
  IdECS INTEGER DEFAULT 0 NOT NULL,
  NumPort INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_ECS PRIMARY KEY (IdECS)
);

CREATE TABLE KOVA (
  IDKOVA INTEGER DEFAULT 0 NOT NULL,
  NumKOVA INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_KOVA PRIMARY KEY (IDKOVA)
);

CREATE TABLE voietrans (
  IDVoieTrans INTEGER DEFAULT 0 NOT NULL,
  IdMode INTEGER DEFAULT 0 NOT NULL,
  TypeAdr VARCHAR(12) DEFAULT 'collectif' NOT NULL,
  EntreeNO INTEGER DEFAULT 0 NOT NULL,
  Duree INTEGER DEFAULT 0 NOT NULL,
  Temporisation INTEGER DEFAULT 0 NOT NULL,
  Reboucle INTEGER DEFAULT 0 NOT NULL,
  ModeSortie VARCHAR(12) DEFAULT 'entree' NOT NULL,
  Filtrage INTEGER DEFAULT 0 NOT NULL,
  NbRuna INTEGER DEFAULT 0 NOT NULL,
  ModeConfig INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_VOIETRANS PRIMARY KEY (IDVoieTrans)
);

CREATE TABLE fonction (
  IDFonction INTEGER DEFAULT 0 NOT NULL,
  IDTypeFonction INTEGER DEFAULT 0 NOT NULL,
  NumInterdiction INTEGER DEFAULT 0 NOT NULL,
  Synthese INTEGER DEFAULT 0 NOT NULL,
  Mirroir INTEGER DEFAULT 0 NOT NULL,
  Duree INTEGER DEFAULT 0 NOT NULL,
  Temporisation INTEGER DEFAULT 0 NOT NULL,
  ComUGA INTEGER DEFAULT 0 NOT NULL,
  FDO INTEGER DEFAULT 0 NOT NULL,
  FLAG INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_FONCTION PRIMARY KEY (IDFonction)
);

CREATE TABLE zone (
  IdZone INTEGER DEFAULT 0 NOT NULL,
  Tempo INTEGER DEFAULT 0 NOT NULL,
  NoBlocage INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_ZONE PRIMARY KEY (IdZone)
);

CREATE TABLE Nemro (
  IdNemro INTEGER DEFAULT 0 NOT NULL,
  STOP_SON_TO_ECS INTEGER DEFAULT 0 NOT NULL,
  REARM_TO_ECS INTEGER DEFAULT 0 NOT NULL,
  STOP_SON_TO_CMSI INTEGER DEFAULT 0 NOT NULL,
  REARM_TO_CMSI INTEGER DEFAULT 0 NOT NULL,
  ACCEPT_STOP_SON_DGT INTEGER DEFAULT 0 NOT NULL,
  ACCEPT_STOP_SON_AL INTEGER DEFAULT 0 NOT NULL,
  BUZZ_ON_ALARM INTEGER DEFAULT 0 NOT NULL,
  BUZZ_ON_FAULT INTEGER DEFAULT 0 NOT NULL,
  BUZZ_ONLY_LOCAL_ZONE INTEGER DEFAULT 0 NOT NULL,
  SHOW_UNLOCAL_FAULT INTEGER DEFAULT 0 NOT NULL,
  CODENIV2 VARCHAR(4) DEFAULT '' NOT NULL,
  CODENIV3 VARCHAR(4) DEFAULT '' NOT NULL,
  CONSTRAINT PK_NEMRO PRIMARY KEY (IdNemro)
);

-- No key: a link row is looked up by its two ends, and the model decides whether it exists.
CREATE TABLE matricage (
  AdresseMaitre INTEGER DEFAULT 0 NOT NULL,
  AdresseEsclave INTEGER DEFAULT 0 NOT NULL,
  PROPERTIES INTEGER DEFAULT 0 NOT NULL
);
CREATE INDEX IX_MATRICAGE_MAITRE ON matricage (AdresseMaitre);
CREATE INDEX IX_MATRICAGE_ESCLAVE ON matricage (AdresseEsclave);

-- Node ids ------------------------------------------------------------------------------------

CREATE SEQUENCE GEN_ADRESSE_ID;

-- Node creation -------------------------------------------------------------------------------
-- One selectable procedure per kind of node: called as "select RESULT from PROCEDURE(...);",
-- it adds the adresse row (and the entity row of its kind) and returns the new id. The argument
-- orders differ from one procedure to the next; callers rely on them.

SET TERM ^ ;

CREATE PROCEDURE INSERT_CMSI (LIBELLE VARCHAR(40), NUMERO INTEGER, ADRESSEESCLAVE INTEGER)
RETURNS (IDADRESSE INTEGER)
AS
BEGIN
  IDADRESSE = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:IDADRESSE, 0, :NUMERO, 2, :LIBELLE, :ADRESSEESCLAVE);
  INSERT INTO cmsi (IdCMSI) VALUES (:IDADRESSE);
  SUSPEND;
END^

CREATE PROCEDURE INSERT_ECS (NUMERO INTEGER, LIBELLE VARCHAR(40), ADRESSEESCLAVE INTEGER)
RETURNS (ID_ECS INTEGER)
AS
BEGIN
  ID_ECS = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_ECS, 0, :NUMERO, 3, :LIBELLE, :ADRESSEESCLAVE);
  INSERT INTO ecs (IdECS) VALUES (:ID_ECS);
  SUSPEND;
END^

CREATE PROCEDURE INSERT_BUS (NUMERO INTEGER, LIBELLE VARCHAR(40), IDCMSI INTEGER)
RETURNS (ID_BUS INTEGER)
AS
BEGIN
  ID_BUS = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_BUS, :IDCMSI, :NUMERO, 5, :LIBELLE, 0);
  SUSPEND;
END^

CREATE PROCEDURE INSERT_RACK (NUMERO INTEGER, IDCMSI INTEGER, LIBELLE VARCHAR(40))
RETURNS (IDRACK INTEGER)
AS
BEGIN
  IDRACK = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:IDRACK, :IDCMSI, :NUMERO, 4, :LIBELLE, 0);
  SUSPEND;
END^

CREATE PROCEDURE INSERT_KOVA (NUMERO INTEGER, IDBUS INTEGER, LIBELLE VARCHAR(40),
                              NUMEROAFFICHE INTEGER)
RETURNS (ID_KOVA INTEGER)
AS
BEGIN
  ID_KOVA = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_KOVA, :IDBUS, :NUMERO, 6, :LIBELLE, 0);
  INSERT INTO KOVA (IDKOVA, NumKOVA) VALUES (:ID_KOVA, :NUMEROAFFICHE);
  SUSPEND;
END^

-- A channel gets its voietrans row later, at the first save of its dialog.
CREATE PROCEDURE INSERT_VOIE (NUMERO INTEGER, IDMODULE INTEGER, LIBELLE VARCHAR(40),
                              MODBUS INTEGER)
RETURNS (ID_VOIE INTEGER)
AS
BEGIN
  ID_VOIE = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_VOIE, :IDMODULE, :NUMERO, 7, :LIBELLE, :MODBUS);
  SUSPEND;
END^

CREATE PROCEDURE INSERTRUNA (NUMERO INTEGER, IDVOIE INTEGER, LIBELLE VARCHAR(40),
                             MODBUS INTEGER)
RETURNS (IDRUNA INTEGER)
AS
BEGIN
  IDRUNA = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:IDRUNA, :IDVOIE, :NUMERO, 10, :LIBELLE, :MODBUS);
  SUSPEND;
END^

CREATE PROCEDURE INSERT_ZONE (NUMERO INTEGER, IDECS INTEGER, LIBELLE VARCHAR(40))
RETURNS (ID_ZONE INTEGER)
AS
BEGIN
  ID_ZONE = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_ZONE, :IDECS, :NUMERO, 9, :LIBELLE, 0);
  INSERT INTO zone (IdZone) VALUES (:ID_ZONE);
  SUSPEND;
END^

-- DUREE is the starting duration (30 steps for a UGA, the least it may have), MIRROIR the
-- mirror column.
CREATE PROCEDURE INSERT_FONCTION (NUMERO INTEGER, IDRACK INTEGER, LIBELLE VARCHAR(40),
                                  IDTYPEFONCTION INTEGER, DUREE INTEGER, MODBUS INTEGER,
                                  MIRROIR INTEGER)
RETURNS (ID_FONCTION INTEGER)
AS
BEGIN
  ID_FONCTION = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_FONCTION, :IDRACK, :NUMERO, 8, :LIBELLE, :MODBUS);
  INSERT INTO fonction (IDFonction, IDTypeFonction, Duree, Mirroir)
    VALUES (:ID_FONCTION, :IDTYPEFONCTION, :DUREE, :MIRROIR);
  SUSPEND;
END^

CREATE PROCEDURE INSERTNEMRO (NUMERO INTEGER, IDCMSI INTEGER, LIBELLE VARCHAR(40),
                              MODBUS INTEGER)
RETURNS (ID_NEMRO INTEGER)
AS
BEGIN
  ID_NEMRO = NEXT VALUE FOR GEN_ADRESSE_ID;
  INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS)
    VALUES (:ID_NEMRO, :IDCMSI, :NUMERO, 13, :LIBELLE, :MODBUS);
  INSERT INTO Nemro (IdNemro) VALUES (:ID_NEMRO);
  SUSPEND;
END^

-- Field-module sub-addresses under the channels of the modules of the CMSI's buses.
CREATE PROCEDURE COUNT_RUNA (IDCMSI INTEGER)
RETURNS (NB_RUNA INTEGER)
AS
BEGIN
  SELECT COUNT(*) FROM adresse s
    JOIN adresse v ON v.IDAdresse = s.Parent AND v.IdType = 7
    JOIN adresse m ON m.IDAdresse = v.Parent AND m.IdType = 6
    JOIN adresse b ON b.IDAdresse = m.Parent AND b.IdType = 5
  WHERE s.IdType = 10 AND b.Parent = :IDCMSI
  INTO :NB_RUNA;
  SUSPEND;
END^

SET TERM ; ^

-- Dump views ----------------------------------------------------------------------------------
-- A project file is the rows of these thirteen views, in the order DUMPINFOBASE,
-- DUMPTYPEADRESSE, DUMPTYPEFONCTION, DUMPMODEDAS, DUMPADRESSE, DUMPCMSI, DUMPFCT, DUMPVOIETRANS,
-- DUMPECS, DUMPZONE, DUMPMATRICAGE, DUMP_NEMRO, DUMPKOVA; each view has the one column CHAINE,
-- one row per row of its table, ordered by the table's key.
--
-- Exact shape of every CHAINE, which the loader's validator checks:
--
--   INSERT INTO <table> (<c1>, <c2>, ..., <cn>) VALUES (<v1>, <v2>, ..., <vn>);
--
-- * "INSERT INTO ", the table name as in this file, " (", every column of the table in table
--   order separated by ", ", ") VALUES (", the values in the same order separated by ", ", and
--   ");" as the last two characters. One blank exactly where shown, nothing before or after.
-- * An integer is written in decimal: an optional "-" then digits, no quotes.
-- * A text is written between two double quotes; the writer turns each double quote into a
--   single quote. Every single quote inside the text is written twice ('' in the file). The
--   text bytes are the stored Windows-1252 bytes, unchanged ("%" and bytes 0x80-0xFF
--   included). A text never holds a double quote, ";", "|" or a line break (the writes refuse
--   them), so the only ";" of a line is its last character.
-- * A date is written as a text "YYYY-MM-DD" (four-digit year, two-digit month and day).
-- * The statement contains no NULL: every column is NOT NULL.
-- * After the writer's change the line is an SQL insert that restores the row once every table
--   has been emptied.
--
-- Example (label with an apostrophe), as the view returns it and as the file holds it:
--   INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES (7, 1, 2, 5, "l''aile", 0);
--   INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES (7, 1, 2, 5, 'l''aile', 0);

CREATE VIEW DUMPINFOBASE (CHAINE) AS
SELECT 'INSERT INTO infobase (VersionFichier, ID, VersionConfig, NomConfig, NomInstallateur, '
    || 'Creation, Modification, BaseModbusFonction, BaseModbusVoie, BaseModbusSousAdresse, '
    || 'Colonne11, Colonne12, MODERESEAU) VALUES ("'
    || CAST(REPLACE(VersionFichier, '''', '''''') AS VARCHAR(20)) || '", '
    || ID || ', "'
    || CAST(REPLACE(VersionConfig, '''', '''''') AS VARCHAR(20)) || '", "'
    || CAST(REPLACE(NomConfig, '''', '''''') AS VARCHAR(80)) || '", "'
    || CAST(REPLACE(NomInstallateur, '''', '''''') AS VARCHAR(80)) || '", "'
    || CAST(Creation AS VARCHAR(10)) || '", "'
    || CAST(Modification AS VARCHAR(10)) || '", '
    || BaseModbusFonction || ', ' || BaseModbusVoie || ', ' || BaseModbusSousAdresse || ', '
    || Colonne11 || ', ' || Colonne12 || ', ' || MODERESEAU || ');'
FROM infobase ORDER BY ID;

CREATE VIEW DUMPTYPEADRESSE (CHAINE) AS
SELECT 'INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES ('
    || IDType || ', "'
    || CAST(REPLACE(NomType, '''', '''''') AS VARCHAR(80)) || '", '
    || MaxAdresse || ');'
FROM typeadresse ORDER BY IDType;

CREATE VIEW DUMPTYPEFONCTION (CHAINE) AS
SELECT 'INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE) VALUES ('
    || IDTypeFonction || ', "'
    || CAST(REPLACE(NOMTYPEFONCTION, '''', '''''') AS VARCHAR(80)) || '", '
    || NUMFACETTE || ');'
FROM typefonction ORDER BY IDTypeFonction;

CREATE VIEW DUMPMODEDAS (CHAINE) AS
SELECT 'INSERT INTO modedas (IDModeDas, NomMode, NomCourt, SousType, ENTREESORTIE, Voie5) '
    || 'VALUES ('
    || IDModeDas || ', "'
    || CAST(REPLACE(NomMode, '''', '''''') AS VARCHAR(80)) || '", "'
    || CAST(REPLACE(NomCourt, '''', '''''') AS VARCHAR(40)) || '", '
    || SousType || ', "'
    || CAST(REPLACE(ENTREESORTIE, '''', '''''') AS VARCHAR(24)) || '", '
    || Voie5 || ');'
FROM modedas ORDER BY IDModeDas;

CREATE VIEW DUMPADRESSE (CHAINE) AS
SELECT 'INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES ('
    || IDAdresse || ', ' || Parent || ', ' || Adresse || ', ' || IdType || ', "'
    || CAST(REPLACE(Libelle, '''', '''''') AS VARCHAR(80)) || '", '
    || MODBUS || ');'
FROM adresse ORDER BY IDAdresse;

CREATE VIEW DUMPCMSI (CHAINE) AS
SELECT 'INSERT INTO cmsi (IdCMSI, Sortie12, BlocETEhiver, CodNiv2, CodNiv3, OptionLogo, '
    || 'ImageLogo, MaskDgt, MaskAno) VALUES ('
    || IdCMSI || ', ' || Sortie12 || ', ' || BlocETEhiver || ', "'
    || CAST(REPLACE(CodNiv2, '''', '''''') AS VARCHAR(8)) || '", "'
    || CAST(REPLACE(CodNiv3, '''', '''''') AS VARCHAR(8)) || '", '
    || OptionLogo || ', "'
    || CAST(REPLACE(ImageLogo, '''', '''''') AS VARCHAR(384)) || '", '
    || MaskDgt || ', ' || MaskAno || ');'
FROM cmsi ORDER BY IdCMSI;

CREATE VIEW DUMPFCT (CHAINE) AS
SELECT 'INSERT INTO fonction (IDFonction, IDTypeFonction, NumInterdiction, Synthese, Mirroir, '
    || 'Duree, Temporisation, ComUGA, FDO, FLAG) VALUES ('
    || IDFonction || ', ' || IDTypeFonction || ', ' || NumInterdiction || ', '
    || Synthese || ', ' || Mirroir || ', ' || Duree || ', ' || Temporisation || ', '
    || ComUGA || ', ' || FDO || ', ' || FLAG || ');'
FROM fonction ORDER BY IDFonction;

CREATE VIEW DUMPVOIETRANS (CHAINE) AS
SELECT 'INSERT INTO voietrans (IDVoieTrans, IdMode, TypeAdr, EntreeNO, Duree, Temporisation, '
    || 'Reboucle, ModeSortie, Filtrage, NbRuna, ModeConfig) VALUES ('
    || IDVoieTrans || ', ' || IdMode || ', "'
    || CAST(REPLACE(TypeAdr, '''', '''''') AS VARCHAR(24)) || '", '
    || EntreeNO || ', ' || Duree || ', ' || Temporisation || ', ' || Reboucle || ', "'
    || CAST(REPLACE(ModeSortie, '''', '''''') AS VARCHAR(24)) || '", '
    || Filtrage || ', ' || NbRuna || ', ' || ModeConfig || ');'
FROM voietrans ORDER BY IDVoieTrans;

CREATE VIEW DUMPECS (CHAINE) AS
SELECT 'INSERT INTO ecs (IdECS, NumPort) VALUES ('
    || IdECS || ', ' || NumPort || ');'
FROM ecs ORDER BY IdECS;

CREATE VIEW DUMPZONE (CHAINE) AS
SELECT 'INSERT INTO zone (IdZone, Tempo, NoBlocage) VALUES ('
    || IdZone || ', ' || Tempo || ', ' || NoBlocage || ');'
FROM zone ORDER BY IdZone;

CREATE VIEW DUMPMATRICAGE (CHAINE) AS
SELECT 'INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) VALUES ('
    || AdresseMaitre || ', ' || AdresseEsclave || ', ' || PROPERTIES || ');'
FROM matricage ORDER BY AdresseMaitre, AdresseEsclave, PROPERTIES;

CREATE VIEW DUMP_NEMRO (CHAINE) AS
SELECT 'INSERT INTO Nemro (IdNemro, STOP_SON_TO_ECS, REARM_TO_ECS, STOP_SON_TO_CMSI, '
    || 'REARM_TO_CMSI, ACCEPT_STOP_SON_DGT, ACCEPT_STOP_SON_AL, BUZZ_ON_ALARM, BUZZ_ON_FAULT, '
    || 'BUZZ_ONLY_LOCAL_ZONE, SHOW_UNLOCAL_FAULT, CODENIV2, CODENIV3) VALUES ('
    || IdNemro || ', ' || STOP_SON_TO_ECS || ', ' || REARM_TO_ECS || ', '
    || STOP_SON_TO_CMSI || ', ' || REARM_TO_CMSI || ', ' || ACCEPT_STOP_SON_DGT || ', '
    || ACCEPT_STOP_SON_AL || ', ' || BUZZ_ON_ALARM || ', ' || BUZZ_ON_FAULT || ', '
    || BUZZ_ONLY_LOCAL_ZONE || ', ' || SHOW_UNLOCAL_FAULT || ', "'
    || CAST(REPLACE(CODENIV2, '''', '''''') AS VARCHAR(8)) || '", "'
    || CAST(REPLACE(CODENIV3, '''', '''''') AS VARCHAR(8)) || '");'
FROM Nemro ORDER BY IdNemro;

CREATE VIEW DUMPKOVA (CHAINE) AS
SELECT 'INSERT INTO KOVA (IDKOVA, NumKOVA) VALUES ('
    || IDKOVA || ', ' || NumKOVA || ');'
FROM KOVA ORDER BY IDKOVA;

-- Reference rows ------------------------------------------------------------------------------

-- The configuration's information row. The Modbus bases of 1 make 1 the first address handed
-- out to functions, channels and field modules.
INSERT INTO infobase (VersionFichier, ID, VersionConfig, NomConfig, NomInstallateur, Creation,
                      Modification, BaseModbusFonction, BaseModbusVoie, BaseModbusSousAdresse,
                      Colonne11, Colonne12, MODERESEAU)
  VALUES ('1.04', 1, '0', '', '', CURRENT_DATE, CURRENT_DATE, 1, 1, 1, 0, 0, 0);

-- Node type codes; MaxAdresse is the largest number a node of the kind takes in its parent.
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (1, 'Racine', 1);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (2, 'CMSI', 5);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (3, 'ECS', 10);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (4, 'Rack', 30);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (5, 'Bus', 4);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (6, 'Module de bus', 32);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (7, 'Voie', 5);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (8, 'Fonction ou UGA', 32);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (9, 'Zone', 512);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (10, 'Sous-adresse', 32);
INSERT INTO typeadresse (IDType, NomType, MaxAdresse) VALUES (13, 'Répétiteur', 32);

-- Function types, in the order of the function dialog's list. NUMFACETTE is the type code by
-- which the model chooses pictures and rules: 5 for the types that carry a duration (type 5 and
-- the UGA, type 9), 7 for the rack-0 functions (type 10, where the "fil de l'eau" mode lives),
-- 4 for the UGA-command type 6; types 11 and 12 keep codes 8 and 9. Type 4 is the type of a new
-- function on racks 1 to 30; type 11 is never offered.
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (1, 'DAS avec contrôle de position', 0);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (2, 'DAS sans contrôle de position', 1);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (3, 'Catégorie B', 2);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (4, 'Commande par rupture', 3);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (5, 'UGA IGH', 5);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (6, 'Commande d''UGA', 4);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (7, 'Report d''information', 6);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (8, 'Alarme technique', 8);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (9, 'UGA', 5);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (10, 'Fonction masquée', 7);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (11, 'Alarme technique (réserve)', 8);
INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE)
  VALUES (12, 'Commande manuelle', 9);

-- Channel modes: name, short name, sub-type, kind, allowed on channel 5 (the fifth channel of a
-- module is an input: its input and command modes are allowed there).
INSERT INTO modedas VALUES (1, 'DAS', 'DAS', 0, 'sortie', 0);
INSERT INTO modedas VALUES (2, 'Sirène', 'SIRENE', 1, 'sortie', 0);
INSERT INTO modedas VALUES (3, 'Relais', 'RELAIS', 2, 'sortie', 0);
INSERT INTO modedas VALUES (4, 'Contact Aux. UGA', 'CONTACT AUX', 3, 'sortie', 0);
INSERT INTO modedas VALUES (5, 'Controle Position adressable', 'CP ADR', 5, 'entree', 1);
INSERT INTO modedas VALUES (6, 'Controle de Postion PA', 'CP PA', 5, 'entree', 1);
INSERT INTO modedas VALUES (7, 'Controle de Postion PS', 'CP PS', 5, 'entree', 1);
INSERT INTO modedas VALUES (8, 'DM Conventionel', 'DM CONV', 4, 'entree', 1);
INSERT INTO modedas VALUES (9, 'DM Adressable', 'DM ADR', 4, 'entree', 1);
INSERT INTO modedas VALUES (10, 'Alarme Technique Collective', 'AT COLL', 7, 'entree', 1);
INSERT INTO modedas VALUES (11, 'Alarme Technique Adressable', 'AT ADR', 7, 'entree', 1);
INSERT INTO modedas VALUES (12, 'Entrée non Surveillée Collective', 'ENS COLL', 6, 'entree', 1);
INSERT INTO modedas VALUES (13, 'Entrée non Survéillée Adressable', 'ENS ADR', 6, 'entree', 1);
INSERT INTO modedas VALUES (14, 'Actif sur Rearmement', 'REARM', 9, 'systeme', 0);
INSERT INTO modedas VALUES (15, 'Actif sur Defaut Systeme', 'DEF SYS', 9, 'systeme', 0);
INSERT INTO modedas VALUES (16, 'Actif sur Alarme', 'ALARME', 9, 'systeme', 0);
INSERT INTO modedas VALUES (17, 'Actif sur dérangement Général', 'DERANGEMENT', 9, 'systeme', 0);
INSERT INTO modedas VALUES (18, 'Actif sur défaut secteur', 'DEF SECTEUR', 9, 'systeme', 0);
INSERT INTO modedas VALUES (19, 'Actif sur défaut batterie', 'DEF BATTERIE', 9, 'systeme', 0);
INSERT INTO modedas VALUES (20, 'Actif sur évacuation', 'EVACUATION', 9, 'systeme', 0);
INSERT INTO modedas VALUES (21, 'Actif sur Veille Restreinte', 'VEILLE REST', 9, 'systeme', 0);
INSERT INTO modedas VALUES (22, 'Actif sur hors service', 'HORS SERVICE', 9, 'systeme', 0);
INSERT INTO modedas VALUES (23, 'Commande réarment', 'CDE REARM', 9, 'commande', 1);
INSERT INTO modedas VALUES (24, 'Arret Signal Sonore', 'ARRET SON', 9, 'commande', 1);
INSERT INTO modedas VALUES (25, 'Defaut batterie', 'DEF BAT', 8, 'commande', 1);
INSERT INTO modedas VALUES (26, 'Defaut secteur', 'DEF SECT', 8, 'commande', 1);
INSERT INTO modedas VALUES (27, 'Defaut Alim (RUNA)', 'DEF ALIM', 8, 'commande', 1);
INSERT INTO modedas VALUES (28, 'Surveillance Alim (DOSK)', 'DOSK', 8, 'commande', 1);
INSERT INTO modedas VALUES (29, 'Actif sur anomalie PA', 'ANOMALIE PA', 9, 'systeme', 0);
INSERT INTO modedas VALUES (30, 'Actif sur anomalie PS', 'ANOMALIE PS', 9, 'systeme', 0);
