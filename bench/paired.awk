# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# awk -v floor=NAME -f paired.awk PAIRS
# A start-up benchmark's summary. Each line of PAIRS is one pair of starts
# made back to back, "PROGRAM_MS PROGRAM_KIB FLOOR_MS FLOOR_KIB": the time to
# the first complete frame and the resident memory once idle of the program
# and of its floor. Prints the median and quartiles of each, then the median
# of the pairs' ratios with its 95 % confidence interval: two order
# statistics of the ratios, as the sign test gives them, which hold for any
# distribution. A pair's ratio cancels what the machine did during both
# starts, where a ratio of the two medians would not.
# Sorts out[1..n] in place (insertion: a few dozen numbers).
function sort_numbers(out, n,    i, j, v) {
  for (i = 2; i <= n; i++) {
    v = out[i]
    for (j = i - 1; j >= 1 && out[j] > v; j--) out[j + 1] = out[j]
    out[j + 1] = v
  }
}
function quantile(s, n, q) { return s[int(q * (n - 1) + 1.5)] }
# The highest rank k whose interval [k, n + 1 - k] holds the median with at
# least 95 %: P(Binomial(n, 1/2) < k) <= 0.025; 0 when even [1, n] does not.
function lower_rank(n,    k, p, tail) {
  p = 0.5 ^ n
  tail = p # P(B < 1)
  for (k = 1; tail <= 0.025; k++) { p = p * (n - k + 1) / k; tail += p }
  return k - 1
}
function column(c,    s, i) {
  for (i = 1; i <= n; i++) s[i] = values[c, i]
  sort_numbers(s, n)
  return sprintf("%10.2f [%.2f-%.2f]", quantile(s, n, 0.5), quantile(s, n, 0.25), quantile(s, n, 0.75))
}
function ratio(c, d,    s, i, k) {
  for (i = 1; i <= n; i++) s[i] = values[c, i] / values[d, i]
  sort_numbers(s, n)
  k = lower_rank(n)
  if (k == 0) return sprintf("%10.4f (too few pairs for an interval)", quantile(s, n, 0.5))
  return sprintf("%10.4f [CI95 %.4f-%.4f]", quantile(s, n, 0.5), s[k], s[n + 1 - k])
}
NF == 4 { n++; for (c = 1; c <= 4; c++) values[c, n] = $c + 0 }
NF != 4 && NF != 0 { printf "paired.awk: line %d has %d fields, not 4: %s\n", NR, NF, $0 > "/dev/stderr"; bad = 1; exit 1 }
END {
  if (bad) exit 1
  if (n == 0) { print "paired.awk: no pairs" > "/dev/stderr"; exit 1 }
  printf "%d pairs of starts\n", n
  printf "%-24s %-34s %-34s\n", "", "first frame (ms)", "resident idle (KiB)"
  printf "%-24s %-34s %-34s\n", "wycenix", column(1), column(2)
  printf "%-24s %-34s %-34s\n", floor, column(3), column(4)
  printf "%-24s %-34s %-34s\n", "ratio of each pair", ratio(1, 3), ratio(2, 4)
  print "(median [first quartile-third quartile]; the ratios' median [95 % interval])"
}
