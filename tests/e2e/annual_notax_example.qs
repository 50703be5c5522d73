# The no-tax edition's worked examples. The journal holds the six entries of the income statement's
# example (sales 1,000,000, opening stock 100,000, purchases 500,000, closing stock 200,000, and 30,000
# of communication costs less a 5,000 refund) and the edge cases beside it: an entry on 810 on both
# sides, one without a date, one on an unnamed line (940), a negative amount, fractional amounts, the
# owner's drawings and contributions, and two credits that no line takes (code 0700, and 1130, the
# deduction's own line). The registry opens cash at 1,000,000 with thousands separators.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command1
click Form10.Command1
show Form10.MSFlexGrid1
echo -- the deduction: 100,000 chosen, then 650,000, which is more than the income
select Form10.List1 100,000
show Form10.MSFlexGrid1(44,2)
show Form10.MSFlexGrid1(45,2)
select Form10.List1 650,000
show Form10.MSFlexGrid1(44,2)
show Form10.MSFlexGrid1(45,2)
echo -- a second press writes the same texts and keeps the chosen deduction
click Form10.Command1
show Form10.MSFlexGrid1(43,2)
show Form10.MSFlexGrid1(44,2)
show Form10.MSFlexGrid1(45,2)
click Form10.Command2
click Form11.Command1
show Form11.MSFlexGrid1
show messages
