// Splitting an isql script into its statements: terminators, SET TERM, quoted texts and comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ScriptSql.h"

namespace {

// One script and the statements DecouperScript must return for it, in order.
struct TCasScript {
  const char* Nom;
  std::string Script;
  std::vector<std::string> Instructions;
};

// Lets gtest print a failing parameter by its name instead of its bytes.
std::ostream& operator<<(std::ostream& flux, const TCasScript& cas) { return flux << cas.Nom; }

class Decoupage : public ::testing::TestWithParam<TCasScript> {};

// Vector equality checks the count, the order and each trimmed text at once.
TEST_P(Decoupage, Instructions) {
  EXPECT_EQ(DecouperScript(GetParam().Script), GetParam().Instructions);
}

// SET TERM lines give no statement of their own, and while another terminator is set, semicolons
// inside a body do not split it; a removed comment leaves the blanks around it, hence the two
// spaces in "select 1  from A".
INSTANTIATE_TEST_SUITE_P(
    ScriptSql, Decoupage,
    ::testing::Values(
        TCasScript{"statements, blanks trimmed", "create table A (X integer);\n  insert into A values (1) ;\n",
                   {"create table A (X integer)", "insert into A values (1)"}},
        TCasScript{"the last statement without terminator", "select 1 from A;\nselect 2 from A\n",
                   {"select 1 from A", "select 2 from A"}},
        TCasScript{"empty statements", ";;\n ; select 1 from A;;", {"select 1 from A"}},
        TCasScript{"nothing", "  \n-- only a comment\n", {}},
        TCasScript{"SET TERM around a procedure",
                   "SET TERM ^ ;\n"
                   "create procedure P returns (N integer) as\nbegin\n  N = 1;\n  suspend;\nend^\n"
                   "SET TERM ; ^\n"
                   "grant execute on procedure P to PUBLIC;\n",
                   {"create procedure P returns (N integer) as\nbegin\n  N = 1;\n  suspend;\nend",
                    "grant execute on procedure P to PUBLIC"}},
        TCasScript{"set term in lower case, a longer terminator",
                   "set term !! ;\nexecute block as begin end!!\nset term ; !!\nselect 1 from A;",
                   {"execute block as begin end", "select 1 from A"}},
        TCasScript{"a quoted terminator",
                   "insert into A values ('a;b', 'c''; d');\ninsert into \"B;C\" values (1);",
                   {"insert into A values ('a;b', 'c''; d')", "insert into \"B;C\" values (1)"}},
        TCasScript{"comment markers inside quotes", "insert into A values ('-- /* x */');",
                   {"insert into A values ('-- /* x */')"}},
        TCasScript{"comments holding the terminator",
                   "-- first; comment\nselect 1 /* not; here */ from A; /* ; */\nselect 2 from A;",
                   {"select 1  from A", "select 2 from A"}}));

}  // namespace
