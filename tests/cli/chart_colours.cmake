# The cost chart of tarvola-cli drawn by a real SVG renderer: each series' colour must appear
# inside the plot area (the legend lies outside it), the pass line only when a pass price is
# given; the same inputs give the same bytes; Japanese axis titles, grouped figures and the
# window's face first in the font list. Run with -DCLI, -DRSVG, -DMAGICK, -DWORK.
file(MAKE_DIRECTORY ${WORK})
foreach(tool CLI RSVG MAGICK)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found (tools/ensure-deps installs librsvg2-bin and imagemagick)")
  endif()
endforeach()

# Colours of the plot area as "#RRGGBB count" lines.
function(plot_colours svg result)
  execute_process(COMMAND ${RSVG} ${svg} -o ${svg}.png RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "rsvg-convert could not draw ${svg}")
  endif()
  # The plot area: x 100 to 780, y 70 to 410 (cost_chart.cpp).
  execute_process(COMMAND ${MAGICK} ${svg}.png -crop 680x340+100+70 +repage
                          -format %c histogram:info:-
                  OUTPUT_VARIABLE histogram RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "convert could not read ${svg}.png")
  endif()
  set(${result} "${histogram}" PARENT_SCOPE)
endfunction()

function(pixels histogram colour result)
  set(count 0)
  if(histogram MATCHES "([0-9]+): \\([0-9,]+\\) #${colour}")
    set(count ${CMAKE_MATCH_1})
  endif()
  set(${result} ${count} PARENT_SCOPE)
endfunction()

set(example_c --fare 200 --trips 11 --mode amount --book-price 2000 --pass 4000)
foreach(copy 1 2)
  execute_process(COMMAND ${CLI} chart ${example_c} -o ${WORK}/chart${copy}.svg
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tarvola-cli chart exited with ${status}")
  endif()
endforeach()
file(READ ${WORK}/chart1.svg first HEX)
file(READ ${WORK}/chart2.svg second HEX)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same inputs gave different charts")
endif()

file(READ ${WORK}/chart1.svg svg)
foreach(expected "font-family=\"'ＭＳ Ｐゴシック', 'IPAPGothic'" ">往復の回数（回）<" ">金額（円）<"
                 ">6,000<" ">入力: 往復 11回<" "（12回から）")
  string(FIND "${svg}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the chart lacks ${expected}")
  endif()
endforeach()

plot_colours(${WORK}/chart1.svg histogram)
foreach(colour 0072B2 D55E00 009E73)
  pixels("${histogram}" ${colour} count)
  if(count LESS 200)
    message(FATAL_ERROR "colour #${colour} covers ${count} pixels of the plot:\n${histogram}")
  endif()
endforeach()

# Without a pass price there is no pass line.
execute_process(COMMAND ${CLI} chart --fare 200 -o ${WORK}/no_pass.svg --max-trips 30)
plot_colours(${WORK}/no_pass.svg histogram)
pixels("${histogram}" 009E73 count)
if(NOT count EQUAL 0)
  message(FATAL_ERROR "a chart without a pass price shows the pass colour")
endif()
