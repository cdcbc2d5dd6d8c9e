#pragma once
// The configuration schema (sql/schema.sql), compiled into the program in Windows-1252.
const char* SchemaSql();
