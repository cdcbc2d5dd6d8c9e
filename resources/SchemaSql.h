#pragma once
// The configuration schema (sql/schema.sql), compiled into the program in Windows-1252.
const char* SchemaSql();
// A fingerprint of that schema (its SHA-256 in hexadecimal): what a database made from it carries
// to tell it from one made from another.
const char* EmpreinteSchema();
