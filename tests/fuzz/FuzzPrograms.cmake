# The libFuzzer programs, one per reader of outside data: name, then source (below tests/fuzz).
set(GF_FUZZ_PROGRAMS
  fuzz_json JsonFuzz.cpp
  fuzz_bundle_index BundleIndexFuzz.cpp
  fuzz_bundle BundleFuzz.cpp
  fuzz_bundle_forms BundleFormsFuzz.cpp
  fuzz_cipher CipherFuzz.cpp
  fuzz_config_table ConfigTableFuzz.cpp
  fuzz_package_manifest PackageManifestFuzz.cpp
  fuzz_phone_answer PhoneAnswerFuzz.cpp
  fuzz_order_list OrderListFuzz.cpp
  fuzz_server_reply ServerReplyFuzz.cpp)
# The save-data server's request reading links only the server's own library.
set(GF_FUZZ_SERVER_PROGRAMS
  fuzz_server_request ServerRequestFuzz.cpp)
