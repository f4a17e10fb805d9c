// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node validate_sbom.mjs BOM.json [DIST]
// Validates a bill of materials with CycloneDX's own strict validator for
// version 1.6, and parses every licence expression in it as SPDX. With DIST,
// also checks that it lists every artifact there with its hash, its licence
// and what it holds or needs; a file that holds libraries (statically linked)
// comes under their licences too.
import { createHash } from "node:crypto";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { Validation } from "@cyclonedx/cyclonedx-library";
import parse from "spdx-expression-parse";

const text = readFileSync(process.argv[2], "utf8");
// The library names its CycloneDX versions by their number.
const kCycloneDxVersion = "1.6";
const errors = await new Validation.JsonStrictValidator(kCycloneDxVersion).validate(text);
if (errors !== null) {
  console.error(`not valid CycloneDX ${kCycloneDxVersion}: ${JSON.stringify(errors, null, 2)}`);
  process.exit(1);
}

const bom = JSON.parse(text);
const all = [bom.metadata.component, ...bom.components.flatMap(function walk(c) {
  return [c, ...(c.components ?? []).flatMap(walk)];
})];
let expressions = 0;
for (const component of all) {
  for (const licence of component.licenses ?? []) {
    const expression = licence.expression ?? licence.license?.id;
    try {
      parse(expression);
      ++expressions;
    } catch (error) {
      console.error(`${component.name}: "${expression}" is no SPDX expression: ${error.message}`);
      process.exit(1);
    }
  }
}
// The Debian architecture a Linux package is for, from its file name
// (wycenix_1.0.0.0_arm64.deb, wycenix-1.0.0.0-1.aarch64.rpm).
const kRpmToDebian = { x86_64: "amd64", aarch64: "arm64", armv7hl: "armhf" };
const linuxArch = (name) => /_([a-z0-9]+)\.deb$/.exec(name)?.[1] ?? kRpmToDebian[/\.([a-z0-9_]+)\.rpm$/.exec(name)?.[1]];
// What each kind of artifact must be shown to hold or need, at the least: a
// Linux package, its own architecture's libraries.
const kNeeds = [
  [/\.(deb|rpm)$/, (name) => [`deb:libqt6widgets6:${linuxArch(name)}`, `deb:libc6:${linuxArch(name)}`]],
  [/-win64\.(exe|zip)$/, () => ["#libstdc++", "#libgcc", "#mingw-w64-runtime"]],
  [/-web\.zip$/, () => ["#musl", "#libc++", "#libc++abi", "#emscripten"]],
];
const dist = process.argv[3];
// Each of dist's files; its folders, the repositories, hold the same packages.
const artifacts = dist ? readdirSync(dist, { withFileTypes: true }).filter((entry) => entry.isFile()) : [];
for (const name of artifacts.map((entry) => entry.name).filter((n) => !/^SHA256SUMS|\.cdx\.json$/.test(n))) {
  const fail = (why) => {
    console.error(`${name}: ${why}`);
    process.exit(1);
  };
  const artifact = bom.components.find((c) => c.name === name);
  if (!artifact) fail("not in the bill of materials");
  const hash = createHash("sha256").update(readFileSync(join(dist, name))).digest("hex");
  if (artifact.hashes?.[0]?.content !== hash) fail("its SHA-256 is not the one listed");
  const needs = bom.dependencies.find((d) => d.ref === artifact["bom-ref"])?.dependsOn ?? [];
  for (const [pattern, wanted] of kNeeds) {
    if (!pattern.test(name)) continue;
    for (const want of wanted(name)) {
      if (!needs.some((ref) => ref === want || ref.endsWith(want))) fail(`it does not list ${want}`);
    }
  }
  const arch = linuxArch(name);
  const foreign = arch ? needs.filter((ref) => ref.startsWith("deb:") && !ref.endsWith(":all") && !ref.endsWith(`:${arch}`)) : [];
  if (foreign.length) fail(`it is for ${arch} but needs ${foreign.join(", ")}`);
  const licence = artifact.licenses?.[0]?.expression ?? artifact.licenses?.[0]?.license?.id;
  if (!licence) fail("it has no licence");
  if (/-win64\.(exe|zip)$|-web\.zip$/.test(name)) {
    for (const ref of needs.filter((r) => r !== "wycenix")) {
      const held = bom.components.find((c) => c["bom-ref"] === ref).licenses[0].expression;
      if (!licence.includes(held)) fail(`its licence "${licence}" leaves out ${ref}'s "${held}"`);
    }
  }
}

console.log(`valid CycloneDX ${kCycloneDxVersion}: ${all.length} components, ${expressions} licence expressions`);
