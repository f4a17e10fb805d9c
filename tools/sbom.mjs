// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node sbom.mjs --name NAME --version V --commit SHA --epoch SECONDS --dist DIR
//               --exe-components FILE --site-components FILE --rpm-database DIR
// Writes the release's bill of materials (CycloneDX 1.6 JSON) to standard
// output: the application, and for each artifact in DIR its hash and what it
// holds or needs. Versions are read from this machine's package database,
// never typed in; the components linked into the Windows program and the
// page come from the lists the build wrote from the linker's own account
// (cmake/Notices.cmake). The serial number and time come from the commit, so
// two releases of one commit give the same file. rpm, which reads the RPM
// packages, keeps its database in DIR (Debian's would make one in the home
// folder).
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";

const kOptions = ["name", "version", "commit", "epoch", "dist", "exe-components", "site-components", "rpm-database"];
const { values: args } = parseArgs({
  options: Object.fromEntries(kOptions.map((name) => [name, { type: "string" }])),
});
for (const name of kOptions) {
  if (args[name] === undefined) throw new Error(`sbom: --${name} is missing`);
}
const run = (command, ...rest) => execFileSync(command, rest, { encoding: "utf8" }).trim();

// The licences of the Debian packages the Linux packages need, as SPDX
// expressions; a package missing here stops the release rather than going
// out without one.
const qt = "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only";
const gccRuntime = "GPL-3.0-or-later WITH GCC-exception-3.1";
const kDebianLicences = {
  "libc6": "LGPL-2.1-or-later",
  "libgcc-s1": gccRuntime,
  "libstdc++6": gccRuntime,
  "libqt6core6": qt,
  "libqt6core6t64": qt, // its name in Debian 13, after the 64-bit time_t change
  "libqt6gui6": qt,
  "libqt6widgets6": qt,
  "fonts-liberation": "GPL-2.0-only WITH Font-exception-2.0",
};

const kNativeArch = run("dpkg", "--print-architecture");
const packages = new Map(); // Debian package, architecture and role -> component, one each
// A library package may be installed for several architectures at once
// (multiarch): each Linux package needs its own architecture's, and an
// arch-independent package ("all") serves every one.
function DebianPackage(name, license, role, wantedArch = kNativeArch) {
  const installed = run("dpkg-query", "-W", "-f=${Version} ${Architecture} ${db:Status-Status}\\n", name)
    .split("\n").map((line) => line.split(" "))
    .find(([, arch, status]) => status === "installed" && (arch === wantedArch || arch === "all"));
  if (!installed) throw new Error(`sbom: the package ${name} is not installed here for ${wantedArch}`);
  const [version, arch] = installed;
  const key = `${name}|${arch}|${role ?? ""}`;
  if (packages.has(key)) return packages.get(key);
  const component = {
    type: "library",
    "bom-ref": `deb:${name}:${arch}${role ? `#${role.toLowerCase().replace(/[^a-z0-9+]+/g, "-")}` : ""}`,
    name: role ?? name,
    version,
    licenses: [{ expression: license }],
    purl: `pkg:deb/debian/${name}@${encodeURIComponent(version)}?arch=${arch}`,
  };
  if (role) component.description = `from the Debian package ${name}`;
  packages.set(key, component);
  return component;
}

// "NAME<TAB>SPDX<TAB>PACKAGE" lines, as cmake/Notices.cmake writes them.
function LinkedComponents(file) {
  return readFileSync(file, "utf8").split("\n").filter(Boolean).map((line) => {
    const [name, license, pkg] = line.split("\t");
    return DebianPackage(pkg, license, name);
  });
}

// What a Debian package depends on: the packages, of its own architecture.
function DebDepends(deb) {
  const arch = run("dpkg-deb", "-f", deb, "Architecture");
  return run("dpkg-deb", "-f", deb, "Depends").split(",").map((d) => d.trim().split(/[ (]/)[0]).filter(Boolean)
    .map((name) => DebianPackage(name, Licence(name), undefined, arch));
}

// Each RPM architecture's Debian architecture, and the folder of its
// libraries there.
const kRpmArches = {
  x86_64: { deb: "amd64", triplet: "x86_64-linux-gnu" },
  aarch64: { deb: "arm64", triplet: "aarch64-linux-gnu" },
  armv7hl: { deb: "armhf", triplet: "arm-linux-gnueabihf" },
};

// The Debian packages that hold the libraries an RPM package requires: the
// ones it was built against, of its own architecture.
function RpmLibraries(rpm) {
  const rpmQuery = (...query) => run("rpm", "--dbpath", args["rpm-database"], "-qp", ...query, rpm);
  const rpmArch = rpmQuery("--queryformat", "%{ARCH}");
  const arch = kRpmArches[rpmArch];
  if (!arch) throw new Error(`sbom: what Debian architecture is the RPM architecture ${rpmArch}?`);
  // "libc.so.6(GLIBC_2.34)(64bit)", or without a version on 32-bit ARM.
  const sonames = rpmQuery("--requires").split("\n")
    .map((line) => /^(lib[^()\s]+\.so[.0-9]*)(\(|$)/.exec(line.trim()))
    .filter(Boolean).map((match) => match[1]);
  return [...new Set(sonames)].map((soname) => {
    // With /usr merged, the package database may name either path.
    for (const path of [`/usr/lib/${arch.triplet}/${soname}`, `/lib/${arch.triplet}/${soname}`]) {
      let owner;
      try {
        owner = execFileSync("dpkg-query", ["-S", path], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
      } catch {
        continue; // not under this name
      }
      // "libc6:arm64: /lib/aarch64-linux-gnu/libc.so.6"
      const name = owner.split(": ")[0].split(":")[0];
      return DebianPackage(name, Licence(name), undefined, arch.deb);
    }
    throw new Error(`sbom: no Debian package holds ${soname} for ${arch.deb}`);
  });
}

function Licence(name) {
  if (!(name in kDebianLicences)) throw new Error(`sbom: no licence is known for the Debian package ${name}`);
  return kDebianLicences[name];
}

const sha256 = (file) => createHash("sha256").update(readFileSync(file)).digest("hex");
const version = args.version;
// The artifacts are dist's files; its folders are the repositories, which
// hold the same packages again.
const artifacts = readdirSync(args.dist, { withFileTypes: true })
  .filter((entry) => entry.isFile() && !/^SHA256SUMS|\.cdx\.json$/.test(entry.name))
  .map((entry) => entry.name)
  .sort();
const exeComponents = LinkedComponents(args["exe-components"]);
const siteComponents = LinkedComponents(args["site-components"]);

const components = [];
const dependencies = [];
const kLicence = "MIT";
// What a file that holds the program and the libraries linked into it comes
// under: all their licences at once.
function AllOf(held) {
  const expressions = [...new Set(held.map((c) => c.licenses[0].expression))].sort();
  return [kLicence, ...expressions.map((e) => (/ OR /.test(e) ? `(${e})` : e))].join(" AND ");
}
const application = {
  type: "application",
  "bom-ref": args.name,
  name: args.name,
  version,
  description: "Wycenix: the price of a computer set, net and gross",
  licenses: [{ license: { id: kLicence } }],
  purl: `pkg:generic/${args.name}@${version}`,
  properties: [{ name: `${args.name}:commit`, value: args.commit }],
};
for (const name of artifacts) {
  const path = join(args.dist, name);
  const artifact = {
    type: "file",
    "bom-ref": name,
    name,
    version,
    hashes: [{ alg: "SHA-256", content: sha256(path) }],
  };
  // A Linux package holds the program and needs its libraries installed
  // beside it; the Windows program and the page hold theirs.
  let needs = [];
  let held = [];
  if (name.endsWith(".deb")) {
    needs = DebDepends(path);
  } else if (name.endsWith(".rpm")) {
    needs = RpmLibraries(path);
  } else if (name.endsWith("-win64.exe") || name.endsWith("-win64.zip")) {
    needs = held = exeComponents;
  } else if (name.endsWith("-web.zip")) {
    needs = held = siteComponents;
  } else if (!name.endsWith(".tar.gz")) {
    throw new Error(`sbom: what is ${name}?`);
  }
  artifact.licenses = [held.length ? { expression: AllOf(held) } : { license: { id: kLicence } }];
  artifact.description = name.endsWith(".tar.gz") ? "the sources of the commit" : "a build of the application";
  components.push(artifact);
  dependencies.push({ ref: name, dependsOn: [args.name, ...new Set(needs.map((c) => c["bom-ref"]))].sort() });
}
// In code-unit order, as sort() without a comparison: localeCompare would
// follow the builder's language.
const byRef = (a, b) => (a["bom-ref"] < b["bom-ref"] ? -1 : a["bom-ref"] > b["bom-ref"] ? 1 : 0);
components.push(...[...packages.values()].sort(byRef));
dependencies.push({ ref: args.name, dependsOn: [] });
for (const c of packages.values()) dependencies.push({ ref: c["bom-ref"], dependsOn: [] });

// An RFC 4122 version 5 UUID (SHA-1, name-based) in the URL namespace, of
// the release's package URL with its commit: one serial number a release.
function Uuid5(namespace, name) {
  const digest = createHash("sha1").update(Buffer.from(namespace.replace(/-/g, ""), "hex")).update(name).digest();
  digest[6] = (digest[6] & 0x0f) | 0x50;
  digest[8] = (digest[8] & 0x3f) | 0x80;
  const hex = digest.subarray(0, 16).toString("hex");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}
const kUrlNamespace = "6ba7b811-9dad-11d1-80b4-00c04fd430c8";
const uuid = Uuid5(kUrlNamespace, `${application.purl}?commit=${args.commit}`);

const bom = {
  bomFormat: "CycloneDX",
  specVersion: "1.6",
  serialNumber: `urn:uuid:${uuid}`,
  version: 1,
  metadata: {
    timestamp: new Date(Number(args.epoch) * 1000).toISOString().replace(/\.000Z$/, "Z"),
    tools: { components: [{ type: "application", name: `${args.name} tools/sbom.mjs`, version }] },
    component: application,
  },
  components,
  dependencies,
};
process.stdout.write(`${JSON.stringify(bom, null, 2)}\n`);
