# Both half-year printouts. Cancel in the printer dialog prints nothing. A printout holds the title and
# every grid row, the header row and lines 44 and 45 included: the code right-aligned in four
# characters, the caption's first fifteen characters (青色申告特別控除前所得金額 whole beside an empty
# January), cut further only where January's amount begins, each month right-aligned in eleven
# characters.
# Amounts are printed whole, sign included: sales of 1,234,567,890 in January (13 characters), a
# return of 150,000,000 in February (-150,000,000), and a credit of 100,000,000 to 810 in November
# (-100,000,000) end where their field ends, never running into the field before; the month cells
# not computed print as blanks.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command3
click Form8.Command1
answer printer cancel
click Form8.Command3
show printout
show messages
answer printer ok
click Form8.Command3
show printout
click Form8.Command2
click Form17.Command5
answer printer ok
click Form17.Command4
show printout
show messages
