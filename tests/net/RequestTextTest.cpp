#include "net/RequestBuilder.h"

#include <gtest/gtest.h>

#include "net/Base64.h"

namespace sorvane {
namespace {

constexpr char kAccept1[] = "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff";
constexpr char kAccept2[] = "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript";
constexpr char kContentType[] = "Content-type: application/x-www-form-urlencoded";

using Lines = std::vector<std::string>;

TEST(RequestTextTest, OptionalHeadersComeInTheirOrderOnlyWhenSet) {
  RequestParts parts;
  parts.path = "/a";
  parts.host = "h";
  parts.headers = {"me@example.org", "Sorvane", "k=v", "http://ref/", "anna", ""};
  // Authorization needs both the user and the password.
  EXPECT_EQ(BuildRequestLines(parts),
            (Lines{"GET /a HTTP/1.0", "Host: h", kAccept1, kAccept2, "User-Agent: Sorvane", "From: me@example.org",
                   "Cookie: k=v", "Referer: http://ref/", kContentType}));
  parts.headers = {};
  parts.headers.UserId = "Aladdin";
  parts.headers.Password = "open sesame";
  EXPECT_EQ(BuildRequestLines(parts)[4], "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST(RequestTextTest, AProxyGetsTheWholeAddressAndOneHostLine) {
  RequestParts parts;
  parts.path = "/x";
  parts.address = "http://h:81/x";
  parts.host = "h";
  parts.proxy = "proxy.local";
  EXPECT_EQ(BuildRequestLines(parts), (Lines{"GET http://h:81/x HTTP/1.0", "Proxy-Connection: Keep-Alive", "Host: h",
                                            kAccept1, kAccept2, kContentType}));
}

TEST(RequestTextTest, OtherCommandsAddTheirWordAndLines) {
  RequestParts parts;
  parts.path = "/r";
  parts.host = "h";
  parts.extra = "/dest";
  parts.bodySize = 12;
  parts.command = HttpCommand::Move;
  Lines lines = BuildRequestLines(parts);
  EXPECT_EQ(lines.front(), "MOVE /r HTTP/1.0");
  EXPECT_EQ(lines.back(), "URI-header: /dest");
  parts.command = HttpCommand::Unlink;
  lines = BuildRequestLines(parts);
  EXPECT_EQ(lines.front(), "UNLINK /r HTTP/1.0");
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Link: /dest", "Content-Length: 12"}));
  parts.command = HttpCommand::Post;
  EXPECT_EQ(BuildRequestLines(parts).back(), "Content-Length: 12");
  parts.command = HttpCommand::Delete;
  EXPECT_EQ(BuildRequestLines(parts).back(), kContentType);
}

TEST(Base64Test, EncodesEveryRestLengthWithPadding) {
  EXPECT_EQ(EncodeBase64(""), "");
  EXPECT_EQ(EncodeBase64("f"), "Zg==");
  EXPECT_EQ(EncodeBase64("fo"), "Zm8=");
  EXPECT_EQ(EncodeBase64("foo"), "Zm9v");
  EXPECT_EQ(EncodeBase64("foob"), "Zm9vYg==");
  EXPECT_EQ(EncodeBase64(std::string("\xff\xfe\x00", 3)), "//4A");
}

}  // namespace
}  // namespace sorvane
