# Sums up the tagged report lines of scripts/strength-report: one block per
# scenario and level pair.
function median(list, n,   i, j, t, a) {
  if (n == 0) return "-"
  split(list, a, " ")
  for (i = 2; i <= n; i++) { t = a[i] + 0; for (j = i - 1; j >= 1 && a[j] + 0 > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return a[int((n + 1) / 2)]
}
function rest_after(field,   i) { i = index($0, field); return i ? substr($0, i + length(field)) : "" }
function value(name,   i, v) {
  for (i = 3; i <= NF; i++) if (index($i, name "=") == 1) { v = substr($i, length(name) + 2); return v }
  return ""
}
function grade(outcome) {
  if (outcome == "Allied Decisive") return 0
  if (outcome == "Allied Tactical") return 1
  if (outcome == "Allied Marginal") return 2
  if (outcome == "Stalemate") return 3
  if (outcome == "Axis Marginal") return 4
  if (outcome == "Axis Tactical") return 5
  if (outcome == "Axis Decisive") return 6
  return -1
}
{
  split($1, k, ":"); group = k[1] ":" k[2] ":" k[3]; seed = k[4]
}
$2 == "result" {
  games[group]++
  o = rest_after(" outcome="); sub(/ digest=.*/, "", o)
  if (o ~ /^stalled/) o = "stalled"
  outcomes[group, o]++; outcome_names[o] = 1
  graded[group, seed] = grade(o)
  last_turn[group, seed] = value("turn")
}
$2 == "report" && $3 == "fell" {
  n = value("nation"); fell_name[n] = rest_after(" name=")
  fell_count[group, n]++; fell_turns[group, n] = fell_turns[group, n] " " value("turn"); nations[n] = 1
}
$2 == "report" && $3 == "peaks" {
  for (i = 4; i <= NF; i++) {
    split($i, kv, "="); peak_list[group, kv[1]] = peak_list[group, kv[1]] " " kv[2]; peak_n[group, kv[1]]++
    if (kv[2] + 0 >= 20) peak20[group, kv[1]]++
    if (kv[2] + 0 >= 1) peak1[group, kv[1]]++
    if (kv[1] == "soviet_by_axis") soviet[group, seed] = kv[2]
    if (kv[1] == "french_by_allies" || kv[1] == "italian_by_allies") fr_it[group, seed] += kv[2]
  }
}
$2 == "report" && $3 == "objectives" {
  held_axis[group] = held_axis[group] " " value("axis"); held_allies[group] = held_allies[group] " " value("allies"); held_n[group]++
}
$2 == "report" && $3 == "attacks" {
  s = value("side"); attack_sum[group, s] += value("count"); turn_sum[group, s] += value("player_turns")
}
$2 == "report" && $3 == "offensive" {
  key = group SUBSEP value("side") SUBSEP value("objective")
  if (!(key in off_games)) off_keys[group] = off_keys[group] " " value("side") ":" value("objective")
  off_games[key]++
  objective_name[value("side") ":" value("objective")] = rest_after(" name=")
  split(value("best"), bt, "/"); best_taken[key] += bt[1]; best_tests[key] += bt[2]
  split(value("normal"), nn, "/"); normal_taken[key] += nn[1]; normal_tests[key] += nn[2]
  r = value("refused")
  if (r != "-") { m = split(r, rs, ","); for (i = 1; i <= m; i++) { split(rs[i], rv, ":"); refused[key, rv[1]] += rv[2]; reasons[rv[1]] = 1 } }
  split(value("first"), f, ":")
  if (f[1] + 0 > 0) {
    first_n[key]++; first_g[key] = first_g[key] " " f[2]; first_l[key] = first_l[key] " " f[3]; first_a[key] = first_a[key] " " f[4]
  }
}
END {
  ns = split(scenarios, sc, " "); np = split(pairs, pr, " ")
  side_name[1] = "Allies"; side_name[2] = "Axis"
  for (a = 1; a <= ns; a++) {
    for (b = 1; b <= np; b++) {
      split(pr[b], lv, ":"); g = sc[a] ":" lv[1] ":" lv[2]
      printf "== %s, Allies at %s, Axis at %s: %d games\n", sc[a], lv[1], lv[2], games[g]
      line = ""
      for (o in outcome_names) if (outcomes[g, o]) line = line sprintf("%s%s %d", line == "" ? "" : ", ", o, outcomes[g, o])
      print "  outcomes: " line
      printf "  objectives held at the end (median): Axis %s, Allies %s\n", median(held_axis[g], held_n[g]), median(held_allies[g], held_n[g])
      line = ""
      for (n = 1; n <= 42; n++) if (fell_count[g, n])
        line = line sprintf("\n    %-14s fell in %2d, median turn %s", fell_name[n], fell_count[g, n], median(fell_turns[g, n], fell_count[g, n]))
      print "  falls (games, median turn; nations not named never fell):" line
      printf "  attacks a player turn: Allies %.2f, Axis %.2f\n", turn_sum[g, 1] ? attack_sum[g, 1] / turn_sum[g, 1] : 0,
             turn_sum[g, 2] ? attack_sum[g, 2] / turn_sum[g, 2] : 0
      print "  peak hexes held (median, max; games reaching 20, games reaching 1):"
      split("soviet_by_axis french_by_allies italian_by_allies german_by_allies", pk, " ")
      for (i = 1; i <= 4; i++) {
        mx = 0; m = split(peak_list[g, pk[i]], pv, " "); for (j = 1; j <= m; j++) if (pv[j] + 0 > mx) mx = pv[j] + 0
        printf "    %-18s %4s, %3d; %2d, %2d\n", pk[i], median(peak_list[g, pk[i]], peak_n[g, pk[i]]), mx, peak20[g, pk[i]], peak1[g, pk[i]]
      }
      print "  offensives (side objective: best taken/tested, normal taken/tested; normal refused for; first weighing median enemy G / NA level / assigned):"
      m = split(off_keys[g], ks, " ")
      for (i = 1; i <= m; i++) {
        split(ks[i], so, ":"); key = g SUBSEP so[1] SUBSEP so[2]
        line = ""; for (r in reasons) if (refused[key, r]) line = line sprintf("%s%s %d", line == "" ? "" : ", ", r, refused[key, r])
        printf "    %-6s %2d %-14s %4d/%-4d %4d/%-4d %s; G %s NA %s assigned %s\n", side_name[so[1]], so[2], objective_name[ks[i]],
               best_taken[key], best_tests[key], normal_taken[key], normal_tests[key], line == "" ? "-" : line,
               median(first_g[key], first_n[key]), median(first_l[key], first_n[key]), median(first_a[key], first_n[key])
      }
      if (lv[1] == 5 && lv[2] == 5) {
        hit = 0; france = 0; poland3 = 0; germany = 0
        for (s in graded) { split(s, gs, SUBSEP); if (gs[1] != g) continue
          sd = gs[2]; if (soviet[g, sd] + 0 >= 20) hit++; if (fr_it[g, sd] + 0 > 0) held++ }
        print "  targets:"
        printf "    France fell in %d of %d; Germany fell in %d; Poland fell by turn 3 in %d\n", fell_count[g, 1], games[g],
               fell_count[g, 5], by_turn(fell_turns[g, 15], 3)
        printf "    Axis held 20+ Soviet hexes in %d; Allies held French or Italian ground in %d\n", hit, held + 0
        held = 0
      }
    }
    g81 = sc[a] ":8:1"; g18 = sc[a] ":1:8"
    if (games[g81] && games[g18]) {
      better = 0; both = 0
      for (s in graded) { split(s, gs, SUBSEP); if (gs[1] != g81 || !((g18, gs[2]) in graded)) continue
        both++; if (graded[g81, gs[2]] >= 0 && graded[g81, gs[2]] < graded[g18, gs[2]]) better++ }
      printf "== %s levels: Allies graded better at 8/1 than at 1/8 in %d of %d seeds\n", sc[a], better, both
    }
  }
}
function by_turn(list, turn,   m, i, t, c) { m = split(list, t, " "); c = 0; for (i = 1; i <= m; i++) if (t[i] + 0 <= turn) c++; return c }
