# Certificates for a PostgreSQL server's TLS. Sourced, not run.
# The server gets a certificate authority of its own: the workstations keep its
# root certificate (root.crt) and accept only a server certificate it signed for
# the name they connect to. The authority's key stays with the administrator.

# make_root_ca <dir>: root.key (owner-only) and root.crt in <dir>, when missing.
make_root_ca() {
  local dir=$1
  [ -f "$dir/root.crt" ] && [ -f "$dir/root.key" ] && return 0
  mkdir -p -m 700 "$dir"
  (
    umask 077
    openssl req -x509 -new -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
      -keyout "$dir/root.key.new" -out "$dir/root.crt.new" -days 3650 \
      -subj "/CN=Korvane data server root $(date +%Y%m%d%H%M%S)" \
      -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  ) || { echo "could not make the root certificate in $dir" >&2; return 1; }
  chmod 644 "$dir/root.crt.new"
  mv "$dir/root.key.new" "$dir/root.key"
  mv "$dir/root.crt.new" "$dir/root.crt"
}

# make_server_cert <ca-dir> <out-dir> <name>...: server.key (owner-only) and
# server.crt in <out-dir>, signed by the authority of <ca-dir>, for the names
# given (host names and IP addresses; the first is the certificate's subject).
make_server_cert() {
  local ca=$1 out=$2 san="" n kind
  shift 2
  for n in "$@"; do
    if [[ $n =~ ^[0-9.]+$ || $n == *:* ]]; then kind=IP; else kind=DNS; fi
    san="${san:+$san,}$kind:$n"
  done
  mkdir -p "$out"
  (
    umask 077
    openssl req -new -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
      -keyout "$out/server.key.new" -out "$out/server.csr" -subj "/CN=$1" 2>/dev/null &&
    openssl x509 -req -in "$out/server.csr" -CA "$ca/root.crt" -CAkey "$ca/root.key" \
      -set_serial "0x$(openssl rand -hex 8)" -days 825 -out "$out/server.crt.new" \
      -extfile <(printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' "$san") 2>/dev/null
  ) || { echo "could not make the server certificate for $*" >&2; return 1; }
  rm -f "$out/server.csr"
  chmod 644 "$out/server.crt.new"
  mv "$out/server.key.new" "$out/server.key"
  mv "$out/server.crt.new" "$out/server.crt"
}
