// Script hashes and the inline scripts of a page that need one.
#include <gtest/gtest.h>

#include "source_hash.hpp"
#include "table_source.hpp"

#include <string>
#include <vector>

namespace velmora::packer {
namespace {

TEST(Sha256Source, MatchesKnownDigests) {
  EXPECT_EQ(sha256Source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(sha256Source("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // Nine characters are the two quotes and "sha256-"; a 32-byte digest takes 11 base64 groups of
  // four, hence 44.
  EXPECT_EQ(sha256Source("abc").size(), 9u + 44u);
}

// The scripts field holds the expected bodies in document order; an empty list means that nothing
// in the page needs a hash.
struct ScriptCase {
  const char* name;
  const char* html;
  std::vector<std::string> scripts;
};

TEST(InlineScripts, FindsTheScriptsAPolicyMustHash) {
  const ScriptCase cases[] = {
      {"structured data", "<script type=\"application/ld+json\">{\"a\":1}</script>", {"{\"a\":1}"}},
      {"external script", "<script type=\"module\" src=\"/assets/a.js\"></script>", {}},
      {"placeholder nonce", "<script nonce=\"__HOST_SCRIPT_NONCE__\">go()</script>", {}},
      {"other nonce", "<script nonce=\"abc\">go()</script>", {"go()"}},
      {"upper case", "<SCRIPT>A()</SCRIPT><Script Src=x></Script>", {"A()"}},
      {"commented out", "<!-- <script>no()</script> --><script>yes()</script>", {"yes()"}},
      {"quoted bracket", "<script data-x=\"a>b\">q()</script>", {"q()"}},
      {"not a script tag", "<scripts>x</scripts><noscript>y</noscript>", {}},
      {"empty and whitespace kept", "<script>\n  a();\n</script><script></script>", {"\n  a();\n", ""}},
      {"unterminated", "<script>never closed", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole vectors are compared, so bodies must come back byte for byte, line breaks and empty
    // scripts included. A nonce exempts a script only when it equals the placeholder passed here,
    // which is why the "abc" case still returns its body.
    EXPECT_EQ(inlineScripts(c.html, "__HOST_SCRIPT_NONCE__"), c.scripts);
  }
}

TEST(CppLiteral, EscapesEverythingButPlainAscii) {
  EXPECT_EQ(cppLiteral("/assets/a b.js"), "\"/assets/a b.js\"");
  // Each escaped byte becomes three octal digits, so the two UTF-8 bytes C3 A9 turn into \303\251.
  // Three is the most an octal escape can take, so a digit following in the text cannot be
  // absorbed into it.
  EXPECT_EQ(cppLiteral("\"\\?\n\xC3\xA9"), "\"\\042\\134\\077\\012\\303\\251\"");
}

}  // namespace
}  // namespace velmora::packer
