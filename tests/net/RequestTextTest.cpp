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
  RequestSpec spec;
  spec.path = "/a";
  spec.host = "h";
  spec.headers = {"me@example.org", "Sorvane", "k=v", "http://ref/", "anna", ""};
  // Authorization needs both the user and the password.
  EXPECT_EQ(BuildRequestLines(spec),
            (Lines{"GET /a HTTP/1.0", "Host: h", kAccept1, kAccept2, "User-Agent: Sorvane", "From: me@example.org",
                   "Cookie: k=v", "Referer: http://ref/", kContentType}));
  spec.headers = {};
  spec.headers.UserId = "Aladdin";
  spec.headers.Password = "open sesame";
  EXPECT_EQ(BuildRequestLines(spec)[4], "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST(RequestTextTest, AProxyGetsTheWholeAddressAndOneHostLine) {
  RequestSpec spec;
  spec.path = "/x";
  spec.address = "http://h:81/x";
  spec.host = "h";
  spec.proxy = "proxy.local";
  EXPECT_EQ(BuildRequestLines(spec), (Lines{"GET http://h:81/x HTTP/1.0", "Proxy-Connection: Keep-Alive", "Host: h",
                                            kAccept1, kAccept2, kContentType}));
}

TEST(RequestTextTest, OtherCommandsAddTheirWordAndLines) {
  RequestSpec spec;
  spec.path = "/r";
  spec.host = "h";
  spec.extra = "/dest";
  spec.bodySize = 12;
  spec.command = HttpCommand::Move;
  Lines lines = BuildRequestLines(spec);
  EXPECT_EQ(lines.front(), "MOVE /r HTTP/1.0");
  EXPECT_EQ(lines.back(), "URI-header: /dest");
  spec.command = HttpCommand::Unlink;
  lines = BuildRequestLines(spec);
  EXPECT_EQ(lines.front(), "UNLINK /r HTTP/1.0");
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Link: /dest", "Content-Length: 12"}));
  spec.command = HttpCommand::Post;
  EXPECT_EQ(BuildRequestLines(spec).back(), "Content-Length: 12");
  spec.command = HttpCommand::Delete;
  EXPECT_EQ(BuildRequestLines(spec).back(), kContentType);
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
